#include "game/lobby/logs/ObjectVisibilityChecker.h"

#include "engine/canvas/CanvasKit.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(ObjectVisibilityChecker)

void ObjectVisibilityChecker::OnStarted() {
    for (Ref<Node> step = OwnNode().Parent(); step && !mScrollRect; step = step->Parent())
        mScrollRect = step->Get<ScrollView>();
    if (!mScrollRect) return;
    mScrollContent = mScrollRect->Content();
    mViewport = mScrollRect->Viewport() ? mScrollRect->Viewport() : mScrollRect->GetNode();
    if (isResetPos && mScrollContent) {
        Vec2 position = mScrollContent->AnchoredPosition();
        if (mScrollRect->IsVertical()) position.y = 0;
        if (mScrollRect->IsHorizontal()) position.x = 0;
        mScrollContent->SetAnchoredPosition(position);
    }
}

void ObjectVisibilityChecker::OnDeactivated() {
    // So that the next check that finds it on the screen tells of it again.
    mWasVisibleLastFrame = false;
}

bool ObjectVisibilityChecker::IsBouncing() const {
    if (!mScrollRect || !mScrollContent || !mViewport) return false;
    const Vec2 at = mScrollContent->AnchoredPosition();
    const Vec2 content = mScrollContent->Size(), view = mViewport->Size();
    const bool acrossOut = content.x > view.x && (at.x < view.x - content.x || at.x > 0);
    const bool downOut = content.y > view.y && (at.y > content.y - view.y || at.y < 0);
    return acrossOut || downOut;
}

bool ObjectVisibilityChecker::IsVisible() const {
    if (!UI::Get() || !UI::Get()->canvas || !OwnNode().IsActive()) return false;
    // Both the corners and the screen are in screen units.
    const Rect screen = Canvas::ScreenRect(*UI::Get()->canvas->GetNode());
    for (const Vec2 corner : OwnNode().WorldCorners()) {
        const Vec2 point = Canvas::LocalToScreen(OwnNode(), OwnNode().ToLocal(corner));
        if (screen.Contains(point)) return true;
    }
    return false;
}

void ObjectVisibilityChecker::OnFrame() {
    const auto lobby = LogicMgr::Get() ? LogicMgr::Get()->m_LobbyLogic : Ref<LobbyLogic>();
    if (!isReady || (lobby && lobby->GetIsStopVisibleCheck()) || IsBouncing()) return;
    mTimeSinceLastCheck += Time::Delta();
    if (mTimeSinceLastCheck < mCheckInterval) return;
    mTimeSinceLastCheck = 0;
    const bool visible = IsVisible();
    if (visible == mWasVisibleLastFrame) return;
    mWasVisibleLastFrame = visible;
    OnVisibilityChangedEvent(visible);
}

} // namespace Zandrel

/*
 * Decides by polling whether a node has a corner on the screen, and signals only when the answer
 * changes. A check passes through ever dearer gates: readiness, the lobby's pause and the list's
 * bounce, the interval, then a comparison of the present placement with the last one measured.
 * Only a changed placement leads to the corner test. Deactivation clears both the last answer and
 * the last placement, so that the node starts anew.
 */
#include "game/lobby/logs/ObjectVisibilityChecker.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(ObjectVisibilityChecker)

void ObjectVisibilityChecker::OnStarted() {
    // Climbs from the parent to the nearest scroll view. Outside a list the references stay empty,
    // nothing counts as bouncing, and the checks run all the same.
    for (Ref<Node> step = OwnNode().Parent(); step && !mScrollRect; step = step->Parent())
        mScrollRect = step->Get<ScrollView>();
    if (!mScrollRect) return;
    mScrollContent = mScrollRect->Content();
    mViewport = mScrollRect->Viewport() ? mScrollRect->Viewport() : mScrollRect->GetNode();
    if (isResetPos && mScrollContent) {
        Vec2 position = mScrollContent->AnchoredPosition();
        // Resets only the axes that the list scrolls along and keeps the other coordinate.
        if (mScrollRect->IsVertical()) position.y = 0;
        if (mScrollRect->IsHorizontal()) position.x = 0;
        mScrollContent->SetAnchoredPosition(position);
    }
}

void ObjectVisibilityChecker::OnDeactivated() {
    // So that the next check that finds it on the screen tells of it again.
    mWasVisibleLastFrame = false;
    // Were the old placement kept, a card coming back to the same spot would match it and the
    // check would end before any signal.
    mMeasuredAt.reset();
}

bool ObjectVisibilityChecker::IsBouncing() const {
    if (!mScrollRect || !mScrollContent || !mViewport) return false;
    const Vec2 at = mScrollContent->AnchoredPosition();
    const Vec2 content = mScrollContent->Size(), view = mViewport->Size();
    // With content 1000 wide in a view of 400, x may lie from -600 to 0, so 20 or -650 is out.
    // Down the page the sign turns and y may lie from 0 to 600. Content that fits its view is
    // never out on that axis.
    const bool acrossOut = content.x > view.x && (at.x < view.x - content.x || at.x > 0);
    const bool downOut = content.y > view.y && (at.y > content.y - view.y || at.y < 0);
    return acrossOut || downOut;
}

std::optional<ObjectVisibilityChecker::Placement> ObjectVisibilityChecker::CurrentPlacement() const {
    if (!UI::Get() || !UI::Get()->canvas) return std::nullopt;
    const Ref<Canvas> canvas = Canvas::Of(OwnNode());
    const Node& screenNode = *UI::Get()->canvas->GetNode();
    const Ref<Canvas> screenCanvas = Canvas::Of(screenNode);
    Placement placement;
    placement.card = OwnNode().WorldMatrix();
    placement.cardRect = OwnNode().LocalRect();
    placement.screen = screenNode.WorldMatrix();
    placement.screenRect = screenNode.LocalRect();
    placement.screenSize = Screen::Size();
    // The canvas addresses are only compared, never followed.
    placement.canvas = canvas.Get();
    placement.screenCanvas = screenCanvas.Get();
    placement.active = OwnNode().IsActive();
    // A canvas seen by a camera maps what the camera sees onto its pixels; an overlay one, the rectangle of its root.
    const auto mapping = [](const Ref<Canvas>& of, Rect& view, Vec2& pixels) {
        if (!of) return;
        const Ref<Camera> camera = of->GetCamera();
        view = camera ? camera->ViewRect() : of->OwnNode().WorldRect();
        pixels = camera ? camera->PixelSize() : Screen::Size();
    };
    mapping(canvas, placement.cardView, placement.cardPixels);
    mapping(screenCanvas, placement.screenView, placement.screenPixels);
    return placement;
}

bool ObjectVisibilityChecker::IsVisible() const {
    if (!UI::Get() || !UI::Get()->canvas || !OwnNode().IsActive()) return false;
    // Both the corners and the screen are in screen units.
    const Rect screen = Canvas::ScreenRect(*UI::Get()->canvas->GetNode());
    // One corner on the screen is enough, so a card that is partly scrolled in already counts.
    for (const Vec2 corner : OwnNode().WorldCorners()) {
        const Vec2 point = Canvas::LocalToScreen(OwnNode(), OwnNode().ToLocal(corner));
        if (screen.Contains(point)) return true;
    }
    return false;
}

void ObjectVisibilityChecker::OnFrame() {
    if (!isReady) return;
    const Ref<LogicMgr> logics = LogicMgr::Get();
    // Returns before time is added, so a pause or a bounce does not count towards the interval.
    if ((logics && logics->m_LobbyLogic && logics->m_LobbyLogic->GetIsStopVisibleCheck()) || IsBouncing()) return;
    mTimeSinceLastCheck += Time::Delta();
    if (mTimeSinceLastCheck < mCheckInterval) return;
    // The surplus is dropped: with frames of 0.016 seconds the check comes on every fourth, at
    // 0.064.
    mTimeSinceLastCheck = 0;
    std::optional<Placement> placement = CurrentPlacement();
    // Without a screen canvas there is no placement to compare; the test then answers false, and a
    // card seen before is reported as gone.
    if (placement && placement == mMeasuredAt) return;
    mMeasuredAt = std::move(placement);
    ++mCornerChecks;
    const bool visible = IsVisible();
    if (visible == mWasVisibleLastFrame) return;
    // Stored before the signal, so a listener that asks for the state gets the new one.
    mWasVisibleLastFrame = visible;
    OnVisibilityChangedEvent(visible);
}

} // namespace Zandrel

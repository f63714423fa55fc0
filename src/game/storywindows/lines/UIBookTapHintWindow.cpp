/*
 * Fades the tap hint in and out, and has the battle pass box stay while it is up. Both directions
 * fade the same group, so each first kills the tween the other may have left. The base class hides
 * the window only when the fade-out has completed.
 */
#include "game/storywindows/lines/UIBookTapHintWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/UIBattlePassFloatingPanel.h"
#include "game/kernel/LogicMgr.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookTapHintWindow)

void UIBookTapHintWindow::Show() {
    UIWindow::Show();
    const Ref<Group> look = OwnNode().GetOrAdd<Group>();
    // A show cancels a fade-out that was still running.
    Tweens::Kill(look);
    look->SetAlpha(0);
    if (tapAnimator) {
        m_bIsTapShow = true;
        Tweens::Fade(look, 1, m_fAnimTime);
        tapAnimator->Play(m_sTapAnim);
        tapAnimator->Pose(m_sTapAnim, 0);
    }
    // The reading screen's pass box, when it is the float shown, stays for the next lines.
    if (const auto floats = UI::Get()->FindVisibleWindow<UIBookActivityFloatWindow>())
        if (const auto box = floats->GetNode()->GetInChildren<UIBattlePassFloatingPanel>()) box->ShowBox();
    // Set whether or not a float window with a box was found above.
    if (const auto pass = LogicMgr::Get()->m_BattlePassLogic) pass->m_bHoldBox = true;
}

void UIBookTapHintWindow::Hide() {
    // A window that is not visible has nothing to fade and goes straight to the base class.
    if (!IsVisible()) return UIWindow::Hide();
    const Ref<Group> look = OwnNode().GetOrAdd<Group>();
    Tweens::Kill(look);
    // `m_bIsTapShow` stays true during the fade. A `Show` within that half second kills the tween,
    // so this completion cannot hide the new hint.
    Tweens::Fade(look, 0, m_fAnimTime).OnComplete({this, [this] {
                                                       m_bIsTapShow = false;
                                                       UIWindow::Hide();
                                                   }});
}

} // namespace Zandrel

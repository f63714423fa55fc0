/*
 * Runs the reading wheel on screen from the tap to the prize. OnClickClaim raises the mask and
 * sends the chapter's completion; PrizesBack then starts Spin, which turns the wheel, lights the
 * cell and opens the reward window, whose closing calls OnClickFinish. The active state of mask is
 * the busy flag, covering the wait for the reply as well as the turn. OnSpinFailed clears it when
 * the completion has failed.
 */
#include "game/events/bookwheel/UIBookWheelWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/config/activities/ConfigWheelGift.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/bookwheel/UIBookWheelRecodeWindow.h"
#include "game/events/wheel/WheelFace.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/platform/TATools.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int BookWheelPopup = 5020;
constexpr int PrizeIconSize = 250;

} // namespace

REGISTER_COMPONENT(UIBookWheelWindow)

void UIBookWheelWindow::OnCreated() {
    UIWindow::OnCreated();
    buttonClaim->onClick.Add(this, &UIBookWheelWindow::OnClickClaim);
    buttonRecord->onClick.Add(this, &UIBookWheelWindow::OnClickRecode);
}

void UIBookWheelWindow::Show() {
    UIWindow::Show();
    dianji->SetActive(false);
    mask->SetActive(false);
    SetEffects(false);
    WheelFace::Highlight(imageWheel, -1);
    TATools::SendPopupWindow(BookWheelPopup);
    WheelFace::Fill(imageWheel, datas, PrizeIconSize);
    StartRoutine(Opening());
}

Routine UIBookWheelWindow::Opening() {
    // The effects go off for one frame and on again with the animation, so they start afresh at
    // each showing.
    for (const Ref<Node>& effect : staticEffects) effect->SetActive(false);
    imageWheel->SetAngle(0);
    co_await NextFrame();
    anim->Play("anim_UIActivityWheelWindow_cx");
    for (const Ref<Node>& effect : staticEffects) effect->SetActive(true);
}

bool UIBookWheelWindow::IsSpinning() const {
    return mask->IsActive();
}

void UIBookWheelWindow::OnClickClaim() {
    if (IsSpinning()) return;
    dianji->SetActive(true);
    // Raised before the send, so a second tap finds IsSpinning true and the completion is not sent
    // twice.
    mask->SetActive(true);
    LogicMgr::Get()->m_LobbyBookInfoLogic->ChapterEnd(0);
    TATools::SendBtnClick("book_wheel_start");
}

void UIBookWheelWindow::OnSpinFailed() {
    // A running spin already has its prize, so a late failure must not lift the mask under it.
    if (m_spin.IsRunning()) return;
    mask->SetActive(false);
    dianji->SetActive(false);
}

void UIBookWheelWindow::OnClickRecode() {
    UI::Get()->GetWindow<UIBookWheelRecodeWindow>()->Show();
    TATools::SendBtnClick("rewards_obtained");
}

void UIBookWheelWindow::PrizesBack(int num) {
    // A repeated reply restarts the turn instead of running two routines on one wheel.
    m_spin.Stop();
    m_spin = StartRoutine(Spin(num));
}

void UIBookWheelWindow::SetEffects(bool on) {
    for (const Ref<Node>& effect : {caidai, dianji, ct}) effect->SetActive(on);
}

Routine UIBookWheelWindow::Spin(int num) {
    const int cell = WheelFace::CellOf(num);
    mask->SetActive(true);
    lightFrameAllTween->Play("anim_UCWW_light_gyrate");
    SetEffects(true);
    WheelFace::Turn(imageWheel, num, wheelAnimationCurve);
    arrowTween->Play();
    const TimeWait spinning = Seconds(WheelFace::SpinSeconds);
    co_await spinning;

    lightFrameAllTween->Play("anim_UCWW_light_idle");
    WheelFace::Highlight(imageWheel, cell);
    const TimeWait glowing = Seconds(WheelFace::HighlightSeconds);
    co_await glowing;

    // Read after both waits, so the prize text and prop time in the logic must still belong to
    // this spin.
    const BookWheelLogic& logic = *LogicMgr::Get()->m_bookWheelLogic;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(logic.prizesAwardStr, logic.pt,
                                                                {this, &UIBookWheelWindow::OnClickFinish});
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>()) lobby->ShieldTop(true);
    mask->SetActive(false);
    SetEffects(false);
    WheelFace::Highlight(imageWheel, -1);
}

void UIBookWheelWindow::OnClickFinish() {
    Hide();
    // Emptied before it runs, so a callback that shows the wheel again can set a new one without
    // losing it.
    std::exchange(callback, {})();
}

} // namespace Zandrel

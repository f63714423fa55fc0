/*
 * Makes the player wait out a countdown before a confirming tap reports Success to the caller.
 * Show restarts the clock and the locked look, Countdown takes off one second per tick and unlocks
 * at zero, and OnClickConfirm then hides the window and calls back.
 */
#include "game/ads/video/UIForceVideoSkipWindow.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/ads/EVideoResultType.h"
#include "game/kernel/util/Util.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {

namespace {

constexpr float TickSeconds = 1;
constexpr int TwoDigits = 9;

} // namespace

REGISTER_COMPONENT(UIForceVideoSkipWindow)

void UIForceVideoSkipWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIForceVideoSkipWindow::OnClickConfirm);
}

void UIForceVideoSkipWindow::ShowWindow(Action<EVideoResultType> callback) {
    mCallback = std::move(callback);
    Show();
}

void UIForceVideoSkipWindow::Show() {
    UIPopupWindow::Show();
    mCountdown = WAIT_TIME;
    SetLocked(true);
    labCountdown->SetLiteralText(Concat("00:", mCountdown));
    // Ticks left from an earlier showing are cancelled first, or two timers would run the clock
    // down at double speed.
    m_ticks.Cancel();
    m_ticks = Delay::Every(TickSeconds, TickSeconds, {this, &UIForceVideoSkipWindow::Countdown});
}

void UIForceVideoSkipWindow::Countdown() {
    --mCountdown;
    ShowCountdown();
    if (mCountdown > 0) return;
    m_ticks.Cancel();
    SetLocked(false);
}

void UIForceVideoSkipWindow::OnClickConfirm() {
    // This check is the actual lock: SetLocked changes just the button's sprite and outline, so
    // taps still arrive during the countdown.
    if (mCountdown > 0) return;
    Hide();
    // The callback is taken out of the field before it runs, so it is called at most once and may
    // itself open this window with a new one.
    if (Action<EVideoResultType> callback = std::exchange(mCallback, {})) callback(EVideoResultType::Success);
}

void UIForceVideoSkipWindow::ShowCountdown() {
    // Single digits get a leading zero, so 10 reads "00:10" and 9 reads "00:09"; a count below
    // zero would show as "00:00".
    const int left = std::max(mCountdown, 0);
    labCountdown->SetLiteralText(left > TwoDigits ? Concat("00:", left) : Concat("00:0", left));
}

void UIForceVideoSkipWindow::SetLocked(bool locked) {
    const char* sprite = locked ? "beginner_guide_btn_anniu5" : "beginner_guide_btn_anniu4";
    btnConfirmBg->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::NineGrid));
    txtConfirmOutline->SetOutlineColor(Util::HexToColor(locked ? lockColor : unlockColor));
}

} // namespace Zandrel

/*
 * Supplies the steps that commands queue: waiting for a tap, for time or for a window, and showing
 * or hiding windows. `Begin` resets a step and starts its work, `Run` checks again and again until
 * `isFinished` is set, and the window steps' `ImmediateDo` gives the outcome without the wait.
 * Show and hide steps keep the interpreter's set of opened windows up to date, which the hide-all
 * steps read. A tap is a flag in the interpreter: `IsContinued` reads it and `UseContinue`
 * consumes it.
 */
#include "game/interpreter/steps/SharedSteps.h"

#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/kernel/Constant.h"
#include "game/kernel/util/Util.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

/// Idle seconds on a line before the hint to tap shows.
constexpr float TapHintDelay = 8;
/// Seconds that auto-play leaves a line on screen.
constexpr float AutoPlayDelay = 0.3f;
/// The longest that a step waits for a window's show or hide animation.
constexpr float ShowAnimationLimit = 1.5f;
constexpr float HideAnimationLimit = 1;

float Now() {
    return Time::Now();
}

bool IsVisible(std::string_view windowName) {
    return UI::Get() && UI::IsWindowVisible(UI::Get()->FindWindow(windowName));
}

void Hide(std::string_view windowName) {
    if (UI::Get()) UI::Get()->HideWindow(windowName);
}

// The kinds on which the tap hint may come up; on others `Run` keeps refreshing the floating
// window's timer instead.
bool IsLine(ECmdType type) {
    return type == ECmdType::RoleTalk || type == ECmdType::Narrator || type == ECmdType::NarratorTop;
}

} // namespace

// The tap

void BookSubCmdWaiting::Begin() {
    isFinished = false;
    mBeginTime = Now();
}

bool BookSubCmdWaiting::IsWaitingCmd() const {
    return true;
}

// Ends the wait and takes the hint away. It does not consume the tap; `Run` has done so before it
// calls this.
void BookSubCmdWaiting::Continue() {
    isFinished = true;
    Hide(StoryWindow::TapHint);
    if (const auto hud = UI::Get() ? UI::Get()->FindWindow<UIBookFloatingWindow>() : nullptr) {
        hud->m_bIsFirstOpen = false;
        hud->RefreshShowSettingTime();
    }
}

void BookSubCmdWaiting::Run() {
    BookScriptCmdMgr& interpreter = Interpreter();
    // Comes first because it consumes the tap: otherwise one tap would show the second part and
    // end the line as well.
    if (RevealsSecondPart()) return;

    // Only the pick ends a choice: a stray tap there, the tap catcher's or a gift's, would skip it.
    const auto* block = dynamic_cast<const BookScriptCmd_SwitchModule*>(parentCmd.Get());
    const bool isTapped = block ? block->IsPicked() : interpreter.IsContinued();
    // Consumed in a choice block even without a pick, so that a stray tap there does not linger
    // and end a later wait.
    if (isTapped || block) interpreter.UseContinue();
    if (isTapped) {
        Continue();
        if (const auto hud = UI::Get() ? UI::Get()->FindWindow<UIBookFloatingWindow>() : nullptr) hud->HideDown();
        if (IsVisible(StoryWindow::OptionFeedBack)) Hide(StoryWindow::OptionFeedBack);
    }

    const Shared<BookScriptCmd> current = interpreter.GetCurCmd();
    if (current && IsLine(current->GetCmdType()))
        OfferTapHint();
    else if (const auto hud = UI::Get() ? UI::Get()->GetWindow<UIBookFloatingWindow>() : nullptr)
        hud->RefreshShowSettingTime();
    // Runs after the tap is handled; a wait that the tap has just ended is left alone, as
    // `isFinished` is already set.
    AutoPlay();
}

bool BookSubCmdWaiting::RevealsSecondPart() const {
    // Only narration comes in two parts; the second part of a role's line is an emphasis, typed with the rest.
    const auto board = UI::Get() ? UI::Get()->FindVisibleWindow<UIBookNarratorTalkWindow>() : nullptr;
    if (!board || !board->m_bNeedTwice || !Interpreter().IsContinued()) return false;
    // Cleared so that the next tap finds no second part and ends the line in the usual way.
    board->m_bNeedTwice = false;
    board->SetSecondDialog();
    Interpreter().UseContinue();
    return true;
}

void BookSubCmdWaiting::OfferTapHint() const {
    if (IsVisible(StoryWindow::FittingRoom) || Now() - mBeginTime <= TapHintDelay) return;
    // The hint counts as visible while it fades out, so the tap that hides it does not bring it back.
    if (!IsVisible(StoryWindow::TapHint) && UI::Get()) UI::Get()->ShowWindow(StoryWindow::TapHint);
}

// A plain line is finished directly, without `Continue`. In a choice block this only makes a
// random pick, and only when auto-play covers everything; `Run` then ends the step through
// `IsPicked`. A block in any other mode waits for the player.
void BookSubCmdWaiting::AutoPlay() {
    if (!Util::IsAutoPlaying() || isFinished || Now() - mBeginTime <= AutoPlayDelay) return;
    auto* block = dynamic_cast<BookScriptCmd_SwitchModule*>(parentCmd.Get());
    if (!block)
        isFinished = true;
    else if (Constant::autoPlayType == EAutoPlay::All)
        block->SelectRandOption();
}

// Time

void BookSubCmdWaitForSeconds::Begin() {
    isFinished = false;
    mCurTime = 0;
}

void BookSubCmdWaitForSeconds::Run() {
    // For 2 s at 0.5 s a frame the fourth `Run` finishes. A wait of zero or less finishes in the
    // first `Run`.
    if (mCurTime < mSecond) mCurTime += Time::Delta();
    if (mCurTime >= mSecond) OnFinished();
}

// One window

void BookSubCmdShowWindow::Begin() {
    isFinished = false;
    mBeginTime = Now();
    Show();
}

void BookSubCmdShowWindow::Show() {
    mWin = UI::Get() ? UI::Get()->ShowWindow(mWindowName) : nullptr;
    if (!mWin) return;
    mWin->PlayShowAnimation();
    // Entered in the interpreter's set, which is where the hide-all steps look for windows to
    // close.
    Interpreter().AddWindow(mWin);
}

void BookSubCmdShowWindow::Run() {
    if (mWin && mWin->IsShowAnimationPlaying() && Now() - mBeginTime <= ShowAnimationLimit) return;
    OnFinished();
}

void BookSubCmdShowWindow::ImmediateDo() {
    Show();
}

void BookSubCmdHideWindow::Begin() {
    isFinished = false;
    mBeginTime = Now();
    mWin = UI::Get() ? UI::Get()->GetWindow(mWindowName) : nullptr;
    if (!mWin) return;
    mWin->PlayHideAnimation();
    // Leaves the set as soon as it starts to go, so a step that reads the set meanwhile does not
    // count it as open.
    Interpreter().RemoveWindow(mWin);
}

void BookSubCmdHideWindow::Run() {
    // Calls the base's ending by name, as the override below would ask the UI to hide a window
    // that was not found.
    if (!mWin) return BookSubCmd::OnFinished();
    if (mWin->IsHideAnimationPlaying() && Now() - mBeginTime <= HideAnimationLimit) return;
    OnFinished();
}

// Also serves as the whole of `ImmediateDo`. `Begin` has not run then, so the window must leave
// the interpreter's set here too.
void BookSubCmdHideWindow::OnFinished() {
    isFinished = true;
    if (const Ref<UIWindow> hidden = UI::Get() ? UI::Get()->HideWindow(mWindowName) : nullptr)
        Interpreter().RemoveWindow(hidden);
}

void BookSubCmdHideWindow::ImmediateDo() {
    OnFinished();
}

void BookSubCmdWaitWindowClosed::Begin() {
    isFinished = false;
    mWin = UI::Get() ? UI::Get()->GetWindow(mWindowName) : nullptr;
}

void BookSubCmdWaitWindowClosed::Run() {
    // The window has to be up before this step's first `Run`; if it is not, the wait ends there.
    if (!mWin || !mWin->IsVisible()) OnFinished();
}

void BookSubCmdWaitWindowClosed::ImmediateDo() {
    Hide(mWindowName);
    isFinished = true;
}

// The windows that commands opened

void BookSubCmdHideAllWindow::Begin() {
    isFinished = false;
    mBeginTime = Now();
    // Virtual, so the derived step can narrow the choice of windows while the timing stays here.
    mWindowList = Leaving();
    // Walks a second copy, so the loop holds even if starting an animation leads to `OnFinished`,
    // which clears `mWindowList`.
    for (const Ref<UIWindow>& window : List<Ref<UIWindow>>(mWindowList))
        if (window) Guarded([&] { window->PlayHideAnimation(); });
}

void BookSubCmdHideAllWindow::Run() {
    if (IsAllAnimationFinished() || Now() - mBeginTime > HideAnimationLimit) OnFinished();
}

bool BookSubCmdHideAllWindow::IsAllAnimationFinished() const {
    // With an empty list nothing is playing, so the first `Run` finishes the step.
    return !mWindowList.Any([](const Ref<UIWindow>& window) { return window && window->IsHideAnimationPlaying(); });
}

void BookSubCmdHideAllWindow::OnFinished() {
    isFinished = true;
    // May be dropped before `Close`, which works from the interpreter's set and not from this
    // list. For the same reason `ImmediateDo` works though `Begin` never filled it.
    mWindowList.clear();
    Close();
}

void BookSubCmdHideAllWindow::ImmediateDo() {
    OnFinished();
}

List<Ref<UIWindow>> BookSubCmdHideAllWindow::Leaving() const {
    return Interpreter().GetOpenedWindowList();
}

void BookSubCmdHideAllWindow::Close() {
    Interpreter().CloseAllWindow();
}

List<Ref<UIWindow>> BookSubCmdHideWindowSpecial::Leaving() const {
    // Must pass the same types and flag as `Close`, or windows would play their hide animation and
    // stay, or go without one.
    return Interpreter().SelectWindows(mExceptList, mbSave);
}

void BookSubCmdHideWindowSpecial::Close() {
    Interpreter().BookSubCmdHideWindowSpecial(mExceptList, mbSave);
}

} // namespace Zandrel

/*
 * Runs a chapter one command at a time. Loading compiles the script into a tree of frames and
 * enters the root. Each frame tick then pops a command or continues the current one, and falls
 * back to the outer frame when a branch is used up. Choices enter a branch by pushing the current
 * frame on the stack, and jumps unwind that stack to the frame that holds the label. It also keeps
 * the taps, the windows opened by the story and the place of the first paid choice, which decides
 * when the gift offer is requested.
 */
#include "game/interpreter/BookScriptCmdMgr.h"

#include "game/ads/UserLogic.h"
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookScriptParserList.h"
#include "game/shop/gifts/UIIceGiftDetailWindow.h"

namespace Zandrel {

namespace {

/// Script lines between the first paid choice and the offer.
constexpr int LimitGiftDistance = 50;
/// The show count with which the service says that the offer is due.
constexpr int LimitGiftDue = 10;

void ShowLimitGiftIfDue() {
    // Checked when the request calls back, against the count held at that time.
    if (UserData().m_iLimitGiftShowCount != LimitGiftDue || !UI::Get()) return;
    if (const auto offer = UI::Get()->GetWindow<UIIceGiftDetailWindow>())
        offer->ShowWindow(EGiftSourceType::Book_Lines);
}

} // namespace

REGISTER_COMPONENT(BookScriptCmdMgr)

Ref<BookScriptCmdMgr> BookScriptCmdMgr::Current() {
    const auto reader = BookReaderMgr::Get();
    return reader ? Ref<BookScriptCmdMgr>(reader->cmdMgr) : nullptr;
}

void BookScriptCmdMgr::OnFrame() {
    if (!bCanRead || !mCurFrame) return;
    // A command may end the chapter, load another, or close the book.
    const Shared<BookScriptCmdFrame> chapter = m_rootFrame;
    // `chapter` keeps the tree alive if the command loads another one, and `self` becomes empty if
    // this component is destroyed meanwhile.
    const Ref<BookScriptCmdMgr> self = this;
    const bool isNew = !mCurCmd;
    const Shared<BookScriptCmd> cmd = isNew ? mCurFrame->PopCmd() : mCurCmd;
    const auto isCurrent = [&] { return self && mCurCmd == cmd; };
    if (!cmd) {
        // The outer cursor already stands behind the block, so reading goes on there in the next
        // tick.
        ReturnToOuterFrame();
        return;
    }

    if (isNew) {
        Guarded([&] { SetCurCmd(cmd); });
        Guarded([&] { cmd->Begin(); });
        // `Begin` may have jumped to the end or loaded a chapter. The command is then no longer
        // current and must be neither saved nor run.
        if (!isCurrent()) return;
        cmd->Log("run cmd");
        Guarded([&] { AutoSaveProgress(); });
    }
    cmd->ShowLocalEditorHighlight();
    cmd->Run();
    // Checked again because `Run` can do the same. A finished command leaves its place empty, and
    // the next one is popped in the following tick.
    if (isCurrent() && cmd->isComplete) FinishCurCmd();
}

void BookScriptCmdMgr::FinishCurCmd() {
    // Cleared before `End`, so whatever `End` calls finds no current command. The local copy keeps
    // the command alive until this returns.
    const Shared<BookScriptCmd> cmd = std::exchange(mCurCmd, nullptr);
    cmd->End();
    if (cmd->GetCmdType() != ECmdType::End) return;
    // What stands behind an early end is only reached by a jump.
    ClearCMD();
    // With the stack empty and the cursor at the end, later ticks find neither a command nor an
    // outer frame, and the chapter stands still.
    mCurFrame->curCmdIndex = mCurFrame->cmdList.Count();
}

bool BookScriptCmdMgr::ReturnToOuterFrame() {
    if (mFrameStack.empty()) return false;
    mCurFrame = mFrameStack.back();
    mFrameStack.pop_back();
    return true;
}

void BookScriptCmdMgr::LoadChapterScript(const std::string& script, int chapterIndex) {
    ClearCMD();
    // `LoadFrame` pushes any frame that is set, so without this the old chapter would become the
    // outer frame of the new one. It also leaves `OnFrame` idle if parsing fails.
    mCurFrame = nullptr;
    stepCount = 0;
    mChapterIndex = chapterIndex;

    const auto compiler = BookScriptParserList::Get();
    if (!compiler->ParseContent(BookContext::Current().mBookName, chapterIndex, script)) return;
    mInitFrame = compiler->GetInitialFrame();
    m_rootFrame = compiler->BuildCmdTree();
    LoadFrame(m_rootFrame);

    if (!BookReaderMgr::Get()) return;
    Reading::State().totalCmdCount = mInitFrame->cmdList.Count();
    Log::Info("BookReaderMgr.Get().storyData.totalCmdCount = {}", mInitFrame->cmdList.Count());
}

void BookScriptCmdMgr::Reset() {
    ClearCMD();
    stepCount = 0;
    mCurFrame = nullptr;
    RemoveAllWindow();
    // -1 means that no paid choice has been passed yet.
    iPassedPayChoiceLineNumber = -1;
}

void BookScriptCmdMgr::SetCanReading(bool canRead) {
    bCanRead = canRead;
}

bool BookScriptCmdMgr::CanRead() const {
    return bCanRead;
}

void BookScriptCmdMgr::LoadFrame(const Shared<BookScriptCmdFrame>& frame) {
    // The outer frame keeps its cursor on the stack, while the entered one restarts at 0, so a
    // branch entered a second time plays from its first command.
    if (mCurFrame) mFrameStack.push_back(mCurFrame);
    mCurFrame = frame;
    frame->curCmdIndex = 0;
    // Reaches this level only; commands inside branches get their interpreter when their own frame
    // is loaded.
    for (const auto& cmd : frame->cmdList) cmd->cmdMgr = this;
}

void BookScriptCmdMgr::SetCurFrame(const Shared<BookScriptCmdFrame>& frame) {
    // Unlike `LoadFrame`, this leaves the stack, the cursor and the commands' `cmdMgr` as they
    // are.
    mCurFrame = frame;
}

void BookScriptCmdMgr::ClearCMD() {
    // The current frame and its cursor stay; a caller that wants to leave the frame must clear it
    // too.
    mFrameStack.clear();
    mCurCmd = nullptr;
}

void BookScriptCmdMgr::Continue() {
    if (mIsGoingAndRun) return;
    // Between the pick and the branch no wait would take the tap, and it would skip the branch's first line.
    if (IsCurCmdSwitchModule() && mCurCmd.As<BookScriptCmd_SwitchModule>()->IsPicked()) return;
    // The tap is only noted here and stays set until `UseContinue` takes it back.
    mIsContinued = true;
    LogicMgr::Get()->m_userLogic->UpdateChapterForceAd();
}

bool BookScriptCmdMgr::IsContinued() const {
    return mIsContinued;
}

void BookScriptCmdMgr::UseContinue() {
    mIsContinued = false;
}

bool BookScriptCmdMgr::IsWaiting() const {
    return mCurCmd && mCurCmd->IsWaiting();
}

// Lets one pick through per showing of a block: the first marks it and answers true, a second tap
// gets false. When no block is current there is nothing to guard, and the answer is true.
bool BookScriptCmdMgr::TakePick() {
    if (!IsCurCmdSwitchModule()) return true;
    const auto block = mCurCmd.As<BookScriptCmd_SwitchModule>();
    if (block->IsPicked()) return false;
    block->MarkPicked();
    return true;
}

void BookScriptCmdMgr::Goto(const std::string& flag) {
    if (!TakePick()) return;
    // "End" is reserved in any case, so a label of that name cannot be reached from here.
    if (UtilString::CompareIgnoreCase(flag, "End")) return GotoEnd();

    // Works on a copy, so a jump that fails leaves the stack untouched. Labels in branches that
    // have not been entered are not found.
    List<Shared<BookScriptCmdFrame>> frames = mFrameStack;
    if (mCurFrame) frames.push_back(mCurFrame);
    while (!frames.empty()) {
        const Shared<BookScriptCmdFrame> frame = frames.back();
        frames.pop_back();
        const int position = frame->FindFlagIndex(flag);
        if (position < 0) continue;
        frame->curCmdIndex = position;
        mCurFrame = frame;
        // What remains are exactly the frames outside the one found. With root and A on the stack
        // and B current, a label in A drops B and leaves root alone on the stack.
        mFrameStack = std::move(frames);
        return;
    }
    if (mCurCmd) mCurCmd->LogError(Format("goto {0} failed", flag));
}

void BookScriptCmdMgr::SelectOption(const std::string& flag) {
    const auto block = mCurCmd.As<BookScriptCmd_SwitchModule>();
    if (!block || !TakePick()) return;
    const auto branch = block->FindBranch(flag);
    if (!branch) return;
    branch->ShowLocalEditorHighlight();
    // The block is still the current command, so the branch's first command is popped only after
    // the block has completed.
    LoadFrame(branch->frame);
}

void BookScriptCmdMgr::GotoEnd() {
    if (mIsGoingAndRun) return;
    // Stops `OnFrame` until `SetCanReading` allows reading again.
    bCanRead = false;
    ClearCMD();
    CloseAllWindow();
    LogicMgr::Get()->m_LobbyBookInfoLogic->ReadEnd();
    Reading::Helper().HideAllPlotPointHeart();
}

Shared<BookScriptCmd> BookScriptCmdMgr::GetCurCmd() const {
    return mCurCmd;
}

bool BookScriptCmdMgr::IsCurCmdSwitchModule() const {
    return mCurCmd && mCurCmd->IsSwitchModule();
}

Shared<BookScriptCmd> BookScriptCmdMgr::optionTypeCmd() const {
    return mOptionTypeCmd;
}

void BookScriptCmdMgr::SetOptionTypeCmd(const Shared<BookScriptCmd>& cmd) {
    mOptionTypeCmd = cmd;
}

Shared<BookScriptCmd> BookScriptCmdMgr::SearchCmd(int index) const {
    // Looks in the current frame and the branches below it, not in the outer frames on the stack.
    return mCurFrame ? mCurFrame->SearchCmd(index) : nullptr;
}

Shared<BookScriptCmd_RoleTalk> BookScriptCmdMgr::GetLastTalkCmd() const {
    return mCurFrame ? mCurFrame->GetLastTalkingCmd() : nullptr;
}

std::string BookScriptCmdMgr::GetNextOption() const {
    return mCurFrame ? mCurFrame->GetNextOption(mCurCmd) : std::string();
}

std::string BookScriptCmdMgr::GetNextPayOption() const {
    return mCurFrame && mCurCmd ? mCurFrame->GetNextPayOption(mCurCmd) : std::string();
}

bool BookScriptCmdMgr::IsNextSelectBranchCmd(const BookScriptCmd& beforeCmd) const {
    return mCurFrame && mCurFrame->IsNextSelectBranchCmd(beforeCmd);
}

bool BookScriptCmdMgr::IsNextSelectAvatarBranchCmd(const BookScriptCmd& beforeCmd) const {
    return mCurFrame && mCurFrame->IsNextSelectAvatarBranchCmd(beforeCmd);
}

bool BookScriptCmdMgr::IsNextRoleTalkCmd() const {
    return mCurFrame && mCurFrame->IsNextRoleTalkCmd();
}

bool BookScriptCmdMgr::IsNextLetterCmd() const {
    return mCurFrame && mCurFrame->IsNextLetterCmd();
}

bool BookScriptCmdMgr::IsNextModelCmd() const {
    return mCurFrame && mCurCmd && mCurFrame->IsNextModelCmd();
}

ECmdType BookScriptCmdMgr::GetNextCmdTpye() const {
    return mCurFrame && mCurCmd ? mCurFrame->GetNextCmdType() : ECmdType::None;
}

List<Shared<BookScriptCmd>> BookScriptCmdMgr::GetDramaBeginList() const {
    return mInitFrame ? mInitFrame->GetDramaBeginList() : List<Shared<BookScriptCmd>>();
}

void BookScriptCmdMgr::AddWindow(const Ref<UIWindow>& window) {
    if (window && !mOpenedWindows.Contains(window)) mOpenedWindows.push_back(window);
}

void BookScriptCmdMgr::RemoveWindow(const Ref<UIWindow>& window) {
    // Also drops the entries of windows that no longer exist.
    mOpenedWindows.RemoveIf([&](const Ref<UIWindow>& opened) { return !opened || opened == window; });
}

const BookScriptCmdMgr::Windows& BookScriptCmdMgr::GetOpenedWindowList() const {
    return mOpenedWindows;
}

// With `isSave` true `kinds` lists what to spare and the other windows are selected; with false
// the listed ones are selected. Flipping the flag gives the complement.
BookScriptCmdMgr::Windows BookScriptCmdMgr::SelectWindows(const List<UIWindow::EWindowType>& kinds, bool isSave) const {
    return mOpenedWindows.Filter(
        [&](const Ref<UIWindow>& window) { return window && kinds.Contains(window->windowType) != isSave; });
}

void BookScriptCmdMgr::BookSubCmdHideWindowSpecial(const List<UIWindow::EWindowType>& kinds, bool isSave) {
    // Both lists are settled before anything is hidden, because a window may call `RemoveWindow`
    // while it hides, which would upset a loop over `mOpenedWindows`.
    const Windows leaving = SelectWindows(kinds, isSave);
    mOpenedWindows = SelectWindows(kinds, !isSave);
    for (const Ref<UIWindow>& window : leaving)
        if (window) Guarded([&] { window->Hide(); });
}

void BookScriptCmdMgr::CloseAllWindow() {
    // An empty list of kinds to spare selects every open window.
    BookSubCmdHideWindowSpecial({}, true);
}

void BookScriptCmdMgr::RemoveAllWindow() {
    if (const auto ui = UI::Get()) ui->ClearUISlot();
    mOpenedWindows.clear();
}

void BookScriptCmdMgr::PassPayChoice(const BookScriptCmd& cmd) {
    // Only the first paid choice counts; later ones do not move the mark.
    if (iPassedPayChoiceLineNumber != -1) return;
    const auto* block = dynamic_cast<const BookScriptCmd_SwitchModule_Button*>(&cmd);
    if (block && block->optionCmd && block->IsPayChocie()) iPassedPayChoiceLineNumber = block->optionCmd->lineNumber;
}

void BookScriptCmdMgr::TriggerGiftNewIce(const BookScriptCmd& cmd) {
    if (UserData().m_iLimitGiftModel != 1 || UserData().m_iLimitGiftShowCount != 0) return;
    if (iPassedPayChoiceLineNumber == -1 || cmd.lineNumber < iPassedPayChoiceLineNumber + LimitGiftDistance) return;
    HttpMsgReq::SendUpdateLimitGiftReq(1, {}, {this, ShowLimitGiftIfDue});
}

} // namespace Zandrel

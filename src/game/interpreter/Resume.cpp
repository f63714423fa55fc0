/*
 * Records the command that becomes current as the place to save, and brings the reader back to
 * such a place. `GotoCmdAndRun` finds the target, then `WalkTo` pops commands from the present
 * position and has `Replay` apply what lasts of those that need it. If the walk runs out or passes
 * the target, `StandOn` builds the frame stack straight from the root. All this relies on indexes
 * that rise in script order, within a frame and from a block into its branches.
 */
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/platform/FootPrint.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/state/StoryDataMgr.h"

namespace Zandrel {

// How the interpreter keeps the reader's place, and comes back to it.

namespace {

/// Holds a flag up for as long as it lives.
class Raised {
public:
    explicit Raised(bool& flag) : m_flag(flag) { m_flag = true; }
    Raised(const Raised&) = delete;
    ~Raised() { m_flag = false; }

private:
    bool& m_flag;
};

constexpr int NotInFrame = -2;

bool IsAt(const BookScriptCmd& cmd, const std::string& sectionName, int remainLine) {
    return cmd.sectionRemainLine == remainLine && cmd.sectionName == sectionName;
}

/// The position of the command, or of the block that holds it; -1 when it comes before the frame.
int PositionHolding(const BookScriptCmdFrame& frame, int index) {
    // Needs `cmdList` sorted by `index`. With commands 3, 5 and 9, index 7 has 9 behind it at
    // position 2, so the answer is 1: block 5, whose branches hold 7.
    const auto behind = std::ranges::upper_bound(frame.cmdList, index, {}, [](const auto& cmd) { return cmd->index; });
    return static_cast<int>(behind - frame.cmdList.begin()) - 1;
}

} // namespace

void BookScriptCmdMgr::SetCurCmd(const Shared<BookScriptCmd>& cmd) {
    mCurCmd = cmd;
    if (!cmd) return;
    // A nonzero `saveIndex` takes the place of the command's own index, so a resume starts there;
    // with 0 the command is its own place.
    Reading::State().cmdIndex = cmd->saveIndex != 0 ? cmd->saveIndex : cmd->index;
    // With index 12, `m_iChapterStartId` 1000 and `m_iChapterCmdIndex` 2, 1010 is reported. The
    // sum is made in 64 bits so that it cannot overflow before it is narrowed.
    if (const auto funnel = FootPrint::Get(); funnel && funnel->m_bChapterFootPrint)
        funnel->ReportChapterFootPrintDelay(
            Numbers::Narrow(int64_t{cmd->index} + funnel->m_iChapterStartId - funnel->m_iChapterCmdIndex));
    // Of the positions that a fast-forward goes through, only the last is ever seen.
    if (!mIsGoingAndRun || cmd->index == indexTarget) ReportPosition(cmd);
}

void BookScriptCmdMgr::ReportPosition(const Shared<BookScriptCmd>& cmd) const {
    const StoryDataMgr& state = Reading::State();
    Reading::Helper().RefreshChapterProgress(state.cmdIndex, state.totalCmdCount);
    TATools::SetTAChargeInfo(UserData().m_iCurBookId, mChapterIndex, UserData().m_iCurScriptId, state.cmdIndex,
                             mCurFrame->GetNextOption(cmd));
}

void BookScriptCmdMgr::AutoSaveProgress() {
    const ECmdType type = mCurCmd ? mCurCmd->GetCmdType() : ECmdType::None;
    if (type != ECmdType::RoleTalk && type != ECmdType::Narrator) return;
    const int threshold = Reading::Reader().GetSaveThreshold();
    // With a threshold of 5 the sixth line saves at the service and the count starts again. A
    // threshold of 0 turns these saves off, and only the device record is written.
    if (++stepCount > threshold && threshold != 0) {
        stepCount = 0;
        Reading::State().Save(false, false);
    }
    LocalRecord().SaveChapterRecord(CurrentBook(), Reading::State());
}

void BookScriptCmdMgr::SetCurCmdIndex(int startIndex, const Action<>& onArrived) {
    if (SearchCmd(startIndex))
        GotoCmdAndRun(startIndex, onArrived);
    else
        Log::Error("指令查找失败:{}", startIndex);
}

void BookScriptCmdMgr::ResetAndGoto(int index) {
    if (mCurFrame) mCurFrame->curCmdIndex = 0;
    mCurCmd = nullptr;
    GotoCmdAndRun(index);
}

bool BookScriptCmdMgr::IsGoingAndRun() const {
    return mIsGoingAndRun;
}

void BookScriptCmdMgr::GotoCmdAndRun(int index, const Action<>& onArrived) {
    const Shared<BookScriptCmdFrame> chapter = m_rootFrame; // the caller may be one of its commands
    const Shared<BookScriptCmd> target = FindTarget(index);
    if (!target) return Log::Error("找不到当前指令{}", index);
    {
        // Lowered at the end of this scope, so `onArrived` and the target's `Begin` run as in
        // ordinary reading and not as part of the walk.
        const Raised walking(mIsGoingAndRun);
        indexTarget = index;
        if (!WalkTo(target)) StandOn(target);
        indexTarget = -1;
    }
    onArrived();
    Guarded([&] { target->Begin(); });
}

Shared<BookScriptCmd> BookScriptCmdMgr::FindTarget(int index) {
    if (auto target = SearchCmd(index)) return target;
    Reading::Reader().Replay();
    return SearchCmd(index);
}

bool BookScriptCmdMgr::WalkTo(const Shared<BookScriptCmd>& target) {
    tempOldindex = 0;
    while (true) {
        const Shared<BookScriptCmd> cmd = mCurFrame->PopCmd();
        if (!cmd) {
            if (ReturnToOuterFrame()) continue;
            return false;
        }
        // The target has been passed, either because the walk started behind it or because it lies
        // in a branch that was not entered: for target 12 in a branch of block 10, the next
        // command may be 20.
        if (cmd->index > indexTarget) return false;
        SetCurCmd(cmd);
        if (cmd == target) return true;
        // Set before the replay, which compares any jump with it.
        tempOldindex = cmd->index;
        if (cmd->IsImmediateDoNeeded(target)) Replay(cmd, target);
        cmd->ShowLocalEditorHighlight();
    }
}

void BookScriptCmdMgr::Replay(const Shared<BookScriptCmd>& cmd, const Shared<BookScriptCmd>& target) {
    List<std::pair<Shared<BookScriptCmdFrame>, int>> cursors = {{mCurFrame, mCurFrame->curCmdIndex}};
    for (const auto& frame : mFrameStack) cursors.emplace_back(frame, frame->curCmdIndex);
    const List<Shared<BookScriptCmdFrame>> stack = mFrameStack;

    cmd->Log("goto and run");
    Guarded([&] { cmd->ImmediateDo(); });

    // Conditions now see the saved state, so a jump may fire that did not in reading. One that would go back, or past
    // the target, is taken back.
    if (!mCurFrame->cmdList.HasIndex(mCurFrame->curCmdIndex)) return;
    const int next = mCurFrame->cmdList[mCurFrame->curCmdIndex]->index;
    // At command 8 with target 20, a jump to 15 stands, and one to 5 or 30 is undone. Only the
    // positions are put back; whatever else the command did remains.
    if (next > tempOldindex && next <= target->index) return;
    mCurFrame = cursors.front().first;
    mFrameStack = stack;
    for (const auto& [frame, cursor] : cursors) frame->curCmdIndex = cursor;
}

void BookScriptCmdMgr::StandOn(const Shared<BookScriptCmd>& target) {
    mFrameStack.clear();
    mCurFrame = nullptr;
    for (Shared<BookScriptCmdFrame> frame = m_rootFrame;;) {
        LoadFrame(frame);
        frame->curCmdIndex = PositionHolding(*frame, target->index);
        // Popping leaves the cursor behind the block, where this frame goes on when the branch has
        // run out.
        const Shared<BookScriptCmd> holder = frame->PopCmd();
        if (holder == target) return SetCurCmd(target);
        // Earlier branches also answer 0 or more, so the last one that does wins. With branches
        // that start at 11 and 15, target 16 settles on the second; target 13 stays with the
        // first, as the second gives -1.
        for (const auto& branch : holder.As<BookScriptCmd_SwitchModule>()->GetBranchList())
            if (PositionHolding(*branch->frame, target->index) >= 0) frame = branch->frame;
    }
}

int BookScriptCmdMgr::FindCurCmdIndex() const {
    if (!mCurCmd) return 0;
    if (mCurFrame && !mCurFrame->cmdList.empty() && mCurCmd->index <= mCurFrame->cmdList.back()->index)
        return PositionHolding(*mCurFrame, mCurCmd->index);
    Log::Error("{0} is not in mCurFrame.", mCurCmd->index);
    return NotInFrame;
}

int BookScriptCmdMgr::GetCurCmdIndexByParyName(const std::string& sectionName, int remainLine) const {
    if (!mCurFrame) return 0;
    for (const auto& cmd : mCurFrame->cmdList) {
        if (cmd->GetCmdType() == ECmdType::SwitchModule) {
            const auto block = cmd.As<BookScriptCmd_SwitchModule>();
            // 0 stands for no match, so the search goes on with the block itself and then with the
            // commands after it.
            if (const int index = CheckCurCmdIndexInSwitchModule(*block, sectionName, remainLine); index > 0)
                return index;
        }
        if (IsAt(*cmd, sectionName, remainLine)) return cmd->index;
    }
    return 0;
}

int BookScriptCmdMgr::CheckCurCmdIndexInSwitchModule(const BookScriptCmd_SwitchModule& block,
                                                     const std::string& sectionName, int remainLine) const {
    for (const auto& branch : block.GetBranchList())
        for (const auto& cmd : branch->frame->cmdList)
            if (IsAt(*cmd, sectionName, remainLine)) return cmd->index;
    return 0;
}

} // namespace Zandrel

/*
 * Keeps one level of a chapter as a list with a cursor, and answers questions about what lies
 * around that cursor. `PopCmd` moves the cursor forward, while the interpreter sets it directly
 * for jumps. Searches for what comes next start at the cursor, and the search for the last talk
 * goes backwards from it. Label positions are cached on demand, so edits that move or replace
 * commands have to drop the cache.
 */
#include "game/interpreter/BookScriptCmdFrame.h"

#include <unicode/uchar.h>

#include "game/config/WorldParam.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/flow/FlowCmds.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/kernel/util/UtilString.h"
#include "game/script/BookContext.h"

namespace Zandrel {

BookScriptCmdFrame::~BookScriptCmdFrame() {
    // Frames that die inside this destructor hand their commands up to it, instead of releasing them a level deeper.
    static thread_local List<Shared<BookScriptCmd>>* s_dying = nullptr;
    // A frame nested in a dying one gives its commands away and returns, so the outermost
    // destructor releases them all in its own loop.
    if (s_dying) {
        std::ranges::move(cmdList, std::back_inserter(*s_dying));
        return;
    }
    s_dying = &cmdList;
    while (!cmdList.empty()) {
        // Taken out of the list before it is released: its destructor may append the commands of
        // its branches to this same list. They are then released by later rounds of the loop.
        const Shared<BookScriptCmd> last = std::move(cmdList.back());
        cmdList.pop_back();
    }
    s_dying = nullptr;
}

Shared<BookScriptCmd> BookScriptCmdFrame::PopCmd() {
    if (!cmdList.HasIndex(curCmdIndex)) return nullptr;
    const Shared<BookScriptCmd> cmd = cmdList[curCmdIndex++];
    // `cmdMgr` is empty until the frame has been loaded by an interpreter.
    if (cmd->cmdMgr) cmd->cmdMgr->PassPayChoice(*cmd);
    return cmd;
}

namespace {

/// Two names are the same label exactly when these are equal: trimmed, and folded character by character as
/// `UtilString::CompareIgnoreCase` compares them.
std::string LabelKey(std::string_view name) {
    const std::string_view trimmed = Strings::TrimView(name);
    std::string key;
    key.reserve(trimmed.size());
    // `Decode` moves `i` past the character it reads, so the loop has no step of its own.
    for (size_t i = 0; i < trimmed.size();)
        Strings::Append(key, u_foldCase(Strings::Decode(trimmed, i), U_FOLD_CASE_DEFAULT));
    return key;
}

} // namespace

int BookScriptCmdFrame::FindFlagIndex(std::string_view flag) const {
    IndexFlags();
    return m_flagPositions.Get(LabelKey(flag), -1);
}

void BookScriptCmdFrame::IndexFlags() const {
    // Only a shorter list is noticed here. A change that keeps or raises the count must call
    // `ForgetFlags` itself, or old positions stay in use.
    if (m_indexedCount > cmdList.Count()) ForgetFlags();
    // Continues where the last search stopped: with 10 indexed and 12 in the list, only positions
    // 10 and 11 are read.
    for (; m_indexedCount < cmdList.Count(); ++m_indexedCount) {
        const auto& cmd = cmdList[m_indexedCount];
        // `TryAdd` keeps the entry that is there, so of two equal labels the first one wins.
        if (cmd->GetCmdType() == ECmdType::Flag)
            m_flagPositions.TryAdd(LabelKey(cmd.As<BookScriptCmd_Flag>()->flag), m_indexedCount);
    }
}

void BookScriptCmdFrame::ForgetFlags() const {
    m_flagPositions.clear();
    m_indexedCount = 0;
}

Shared<BookScriptCmd> BookScriptCmdFrame::SearchCmd(int index) const {
    for (const auto& cmd : cmdList)
        if (auto found = cmd->SearchCmd(index)) return found;
    return nullptr;
}

Shared<BookScriptCmd> BookScriptCmdFrame::GetNextWaitingCmd() const {
    // The current command is not considered, since the cursor has already passed it.
    for (int i = curCmdIndex; cmdList.HasIndex(i); ++i)
        if (cmdList[i].As<BookScriptWaitingCmd>()) return cmdList[i];
    return nullptr;
}

namespace {

/// Plain commands that a resume at the line before a block would replay on top of the saved state, or that move away.
bool ChangesWhatIsSaved(ECmdType type) {
    using enum ECmdType;
    static const List<ECmdType> kinds = {Goto,        Gain,       ChangeAvatar,  CloseAvatar,
                                         ChangeModel, ChangeItem, ChangeRoleProp};
    return kinds.Contains(type);
}

} // namespace

// Besides answering, this writes `saveIndex` on the block it finds, so calling it has a lasting
// effect even on a const frame.
bool BookScriptCmdFrame::AnnounceNext(bool (BookScriptCmd::*isOfKind)() const, const BookScriptCmd& beforeCmd) const {
    const auto next = GetNextWaitingCmd();
    if (!next || !(*next.*isOfKind)()) return false;
    bool isSafeToSaveBefore = true;
    // `next` was found from the same cursor, so the loop is sure to meet it before the list ends.
    for (int i = curCmdIndex; cmdList[i] != next; ++i)
        if (ChangesWhatIsSaved(cmdList[i]->GetCmdType())) isSafeToSaveBefore = false;
    // If `beforeCmd` has index 12 and nothing between changes saved state, the block is saved as
    // 12, and a resume shows that line again. With a `Gain` between them it gets 0 and is saved
    // under its own index, because a resume at 12 would grant the gain twice.
    next->saveIndex = isSafeToSaveBefore ? beforeCmd.index : 0;
    return true;
}

bool BookScriptCmdFrame::IsNextSelectBranchCmd(const BookScriptCmd& beforeCmd) const {
    return AnnounceNext(&BookScriptCmd::IsSwitchModule, beforeCmd);
}

bool BookScriptCmdFrame::IsNextSelectAvatarBranchCmd(const BookScriptCmd& beforeCmd) const {
    return AnnounceNext(&BookScriptCmd::IsSwitchAvatarModule, beforeCmd);
}

bool BookScriptCmdFrame::IsNextRoleTalkCmd() const {
    return GetNextCmdType() == ECmdType::RoleTalk;
}

bool BookScriptCmdFrame::IsNextLetterCmd() const {
    return GetNextCmdType() == ECmdType::LetterContent;
}

bool BookScriptCmdFrame::IsNextModelCmd() const {
    return GetNextCmdType() == ECmdType::Model;
}

ECmdType BookScriptCmdFrame::GetNextCmdType() const {
    const auto next = GetNextWaitingCmd();
    return next ? next->GetCmdType() : ECmdType::None;
}

Shared<BookScriptCmd> BookScriptCmdFrame::GetNextCmd() const {
    // With command 4 current the cursor is at 5, and this answers command 6, not 5.
    return cmdList.HasIndex(curCmdIndex + 1) ? cmdList[curCmdIndex + 1] : nullptr;
}

Shared<BookScriptCmd_RoleTalk> BookScriptCmdFrame::GetLastTalkingCmd() const {
    // The cursor may stand beyond a list that has shrunk, so it is clamped first.
    for (int i = std::min(curCmdIndex, cmdList.Count()) - 1; i >= 0; --i)
        if (auto talk = cmdList[i].As<BookScriptCmd_RoleTalk>()) return talk;
    return nullptr;
}

std::string BookScriptCmdFrame::NameOfBlockFrom(const Shared<BookScriptCmd>& cmd, bool mustBePaid) const {
    // `cmd` itself counts. If it is not in this frame the index is -1, the loop does not start and
    // the name is empty.
    for (int i = cmdList.IndexOf(cmd); cmdList.HasIndex(i); ++i) {
        if (!cmdList[i]->IsSwitchModule()) continue;
        const auto block = cmdList[i].As<BookScriptCmd_SwitchModule>();
        if (!mustBePaid || block->IsPayChocie()) return block->optionName();
    }
    return {};
}

std::string BookScriptCmdFrame::GetNextOption(const Shared<BookScriptCmd>& cmd) const {
    return NameOfBlockFrom(cmd, false);
}

std::string BookScriptCmdFrame::GetNextPayOption(const Shared<BookScriptCmd>& cmd) const {
    return NameOfBlockFrom(cmd, true);
}

List<Shared<BookScriptCmd>> BookScriptCmdFrame::GetCmdList() {
    List<Shared<BookScriptCmd>> ahead;
    const int count = BookContext::IsOpen() ? BookContext::Current().preCmdsCount : 0;
    // Commands already marked still use up the window: with the cursor at 5 and a count of 3,
    // positions 5 to 7 are looked at, and fewer than three may be returned.
    for (int i = curCmdIndex; cmdList.HasIndex(i) && i - curCmdIndex < count; ++i)
        if (!std::exchange(cmdList[i]->isDownloading, true)) ahead.push_back(cmdList[i]);
    return ahead;
}

List<Shared<BookScriptCmd>> BookScriptCmdFrame::GetDramaBeginList() const {
    if (WorldParam("show_drama", 0) == 0) return {};
    return cmdList.Filter([](const auto& cmd) { return cmd->GetCmdType() == ECmdType::DramaBegin; });
}

const List<Shared<BookScriptCmd_DramaFlag>>& BookScriptCmdFrame::GetDramaCmdList() const {
    return dramaFlags;
}

void BookScriptCmdFrame::AddDramaFlag(const Shared<BookScriptCmd_DramaFlag>& flag) {
    dramaFlags.push_back(flag);
}

void BookScriptCmdFrame::AddEndCmd() {
    if (!cmdList.empty() && cmdList.back()->GetCmdType() != ECmdType::End)
        cmdList.push_back(AddCmd<BookScriptCmd_End>());
}

void BookScriptCmdFrame::ShiftLineNumbers(int from, int by) {
    for (int i = from; i < cmdList.Count(); ++i) cmdList[i]->lineNumber += by;
}

void BookScriptCmdFrame::InsertCmd(const Shared<BookScriptCmd>& curCmd, const Shared<BookScriptCmd>& newCmd) {
    const int position = cmdList.IndexOf(curCmd);
    if (position < 0) return;
    newCmd->lineNumber = curCmd->lineNumber + 1;
    ShiftLineNumbers(position + 1, 1);
    cmdList.Insert(position + 1, newCmd);
    ForgetFlags();
}

void BookScriptCmdFrame::RemoveCmd(const Shared<BookScriptCmd>& cmd) {
    const int position = cmdList.IndexOf(cmd);
    if (position < 0) return;
    cmdList.RemoveAt(position);
    // After the removal the follower stands at `position` itself, so the shift starts there.
    ShiftLineNumbers(position, -1);
    ForgetFlags();
}

void BookScriptCmdFrame::ReplaceCmd(const Shared<BookScriptCmd>& oldCmd, const Shared<BookScriptCmd>& newCmd) {
    const int position = cmdList.IndexOf(oldCmd);
    if (position < 0) return;
    cmdList[position] = newCmd;
    // The count is unchanged, so `IndexFlags` could not notice that a label was replaced.
    ForgetFlags();
}

} // namespace Zandrel

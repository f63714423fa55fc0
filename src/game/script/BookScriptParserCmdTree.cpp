/*
 * Nests the flat list in one pass, then numbers the result in a second. The stack of open blocks
 * decides where a command goes: into the innermost block, or into the top frame when none is open.
 * A line that decides the kind of a choice is remembered until the next block takes it. Numbers
 * wait until the nesting is done, because they follow the order of the branches, and the tester's
 * console is filled from them.
 */
#include "game/script/BookScriptParserCmdTree.h"

#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/flow/FlowCmds.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/tester/CommandPanel.h"

namespace Zandrel {

namespace {

// `None`, which stands for no deciding line, ends in the default and gives a block of buttons.
Shared<BookScriptCmd_SwitchModule> CreateBlockAfter(ECmdType selectType) {
    switch (selectType) {
        case ECmdType::Condition: return MakeShared<BookScriptCmd_SwitchModule_Condition>();
        case ECmdType::Role: return MakeShared<BookScriptCmd_SwitchModule_Avatar>();
        case ECmdType::Item:
        case ECmdType::ItemList: return MakeShared<BookScriptCmd_SwitchModule_Item>();
        case ECmdType::Searching: return MakeShared<BookScriptCmd_SwitchModule_Searching>();
        case ECmdType::Model: return MakeShared<BookScriptCmd_SwitchModule_Model>();
        default: return MakeShared<BookScriptCmd_SwitchModule_Button>();
    }
}

void ListBlock(CommandPanel& panel, BookScriptCmd_SwitchModule& block) {
    block.CountHighCost();
    if (!block.IsSwitchModule()) return;
    std::string entry = block.optionName();
    if (entry.empty()) return block.LogError("Option name is NULL!!!");

    const char* price = block.GetHighCost() > 0 ? "cost" : "";
    if (block.GetCmdType() == ECmdType::SwitchModuleAvatar)
        entry = Concat("<color=#ff0000ff>Role:</color>", entry, "  ", price);
    else if (block.GetCmdType() == ECmdType::SwitchModuleItem)
        entry = Concat("<color=#ffa500ff>Item:</color>", entry, "  ", price);
    // A jump goes to the line that leads into the choice.
    panel.AddOptionIndexDic(entry, block.index - 1);
}

/// Enters a place that a tester may want to jump to.
void ListInConsole(CommandPanel& panel, const Shared<BookScriptCmd>& cmd) {
    if (const auto block = cmd.As<BookScriptCmd_SwitchModule>())
        ListBlock(panel, *block);
    else if (const auto talk = cmd.As<BookScriptCmd_RoleTalk>())
        panel.AddTalkIndexDic(talk->msg, talk->index, talk->lineNumber);
    else if (const auto label = cmd.As<BookScriptCmd_Flag>())
        panel.AddLabelIndexDic(label->flag, label->index, label->lineNumber);
}

} // namespace

Shared<BookScriptCmdFrame> BookScriptParserCmdTree::ParseCmds(const List<Shared<BookScriptCmd>>& cmds) {
    for (const auto& cmd : cmds) {
        if (!Place(cmd)) break;
        // Set only after placing, so that `CreateStructure` still sees the command before the
        // current one.
        previousCmd = cmd;
    }
    if (const auto panel = CommandPanel::Get()) panel->ClearIndexDic();
    int next = 0;
    SetFrameCmdIndex(*mFrame, next);
    return mFrame;
}

bool BookScriptParserCmdTree::IsSelectType(ECmdType type) {
    using enum ECmdType;
    return type == Role || type == Condition || type == Item || type == ItemList || type == Searching || type == Model;
}

bool BookScriptParserCmdTree::Place(const Shared<BookScriptCmd>& cmd) {
    const ECmdType type = cmd->GetCmdType();
    if (type == ECmdType::SelectButtonFlag) return PlaceBranch(cmd);

    if (type == ECmdType::Option) {
        // The name line itself goes into no frame; the new block holds it as `optionCmd`.
        CreateStructure(cmd.As<BookScriptCmd_SwitchModuleBegin>());
    } else if (cmd->IsOptionCmd()) {
        PlaceOption(cmd);
    } else if (type == ECmdType::SelectEnd) {
        if (!mSelectStructureStack.empty()) mSelectStructureStack.pop_back();
        // A deciding line that no options followed must not shape a block after this one.
        mSelectTypeCmd = nullptr;
    } else {
        // A deciding line is also a command of its own and stands in the frame ahead of the block
        // it shapes.
        Append(cmd);
        if (IsSelectType(type)) mSelectTypeCmd = cmd;
    }
    return true;
}

void BookScriptParserCmdTree::PlaceOption(const Shared<BookScriptCmd>& option) {
    // Options join the open block only while it has no branch. After a name line, A and B both go
    // into its block; another option after the first branch label opens a block nested in it.
    if (mSelectStructureStack.empty() || !mSelectStructureStack.back()->GetBranchList().empty())
        CreateStructure(nullptr);
    const auto& block = mSelectStructureStack.back();
    block->AddButtonCmd(block->selectTypeCmd, option);
}

bool BookScriptParserCmdTree::PlaceBranch(const Shared<BookScriptCmd>& label) {
    if (mSelectStructureStack.empty()) {
        label->LogError("flag not in select structure");
        return false;
    }
    const auto branch = label.As<BookScriptCmd_SwitchModuleFlag>();
    // `SetFrameCmdIndex` reads the frame of every branch without a test, so each needs one, even
    // if it stays empty.
    branch->frame = MakeShared<BookScriptCmdFrame>();
    mSelectStructureStack.back()->AddBranch(branch);
    return true;
}

void BookScriptParserCmdTree::Append(const Shared<BookScriptCmd>& cmd) {
    if (mSelectStructureStack.empty())
        mFrame->cmdList.push_back(cmd);
    else
        mSelectStructureStack.back()->AddCmd(cmd);
}

void BookScriptParserCmdTree::CreateStructure(const Shared<BookScriptCmd_SwitchModuleBegin>& nameLine) {
    const auto block = CreateBlockAfter(mSelectTypeCmd ? mSelectTypeCmd->GetCmdType() : ECmdType::None);
    if (!nameLine && previousCmd) {
        block->lineNumber = previousCmd->lineNumber + 1;
        block->chapterIndex = previousCmd->chapterIndex;
    }
    block->optionCmd = nameLine;
    // Taken and cleared in one step, so one deciding line shapes one block.
    block->selectTypeCmd = std::exchange(mSelectTypeCmd, nullptr);
    // Must come before the block is pushed on the stack, or the block would be added to itself.
    Append(block);
    mSelectStructureStack.push_back(block);
}

void BookScriptParserCmdTree::SetFrameCmdIndex(const BookScriptCmdFrame& frame, int& next) {
    const auto panel = CommandPanel::Get();
    // Depth first, without recursion: the next command is always the last of this list.
    List<Shared<BookScriptCmd>> pending(frame.cmdList.rbegin(), frame.cmdList.rend());
    while (!pending.empty()) {
        const Shared<BookScriptCmd> cmd = std::move(pending.back());
        pending.pop_back();
        // Given before the listing, which reads it for the jump targets.
        cmd->index = next++;
        if (panel) ListInConsole(*panel, cmd);

        const auto block = cmd.As<BookScriptCmd_SwitchModule>();
        if (!block) continue;
        // Branches go in from last to first, each reversed, so the first command of the first
        // branch is next. For x, a block with branches (a1, a2) and (b1), then y, the numbers are
        // x 0, block 1, a1 2, a2 3, b1 4, y 5.
        for (int i = block->GetBranchList().Count() - 1; i >= 0; --i) {
            const auto& inBranch = block->GetBranchList()[i]->frame->cmdList;
            pending.insert(pending.end(), inBranch.rbegin(), inBranch.rend());
        }
    }
}

} // namespace Zandrel

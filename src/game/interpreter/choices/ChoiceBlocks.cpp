#include "game/interpreter/choices/ChoiceBlocks.h"

#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/util/UtilString.h"
#include "game/script/BookScriptCmdPropertyList.h"

namespace Zandrel {

namespace {

/// Nothing for an option without properties, and for one paid with magic.
std::optional<int> DiamondCostOf(const Shared<BookScriptCmd>& button) {
    const auto option = button.As<BookScriptCmd_SelectBranchOption>();
    if (!option || !option->propertyList || option->propertyList->costType != ECostType::Diamond) return std::nullopt;
    return option->propertyList->costCount;
}

} // namespace

Shared<BookScriptCmd> BookScriptCmd_SwitchModule::SearchCmd(int cmdIndex) {
    if (index == cmdIndex) return shared_from_this();

    // Blocks nest as deep as a script likes, so the way down is kept in a list rather than on the stack.
    struct Place {
        BookScriptCmd_SwitchModule* block;
        int branch = 0;
        int position = 0;
    };
    List<Place> path = {{this}};
    while (!path.empty()) {
        auto& [block, branch, position] = path.back();
        if (!block->mBranchList.HasIndex(branch)) {
            block->mSelectedBranch = nullptr;
            path.pop_back();
            continue;
        }
        block->mSelectedBranch = block->mBranchList[branch];
        const auto& cmds = block->mSelectedBranch->frame->cmdList;
        if (!cmds.HasIndex(position)) {
            ++branch;
            position = 0;
            continue;
        }
        const Shared<BookScriptCmd>& cmd = cmds[position++];
        if (cmd->index == cmdIndex) return cmd;
        if (auto* inner = dynamic_cast<BookScriptCmd_SwitchModule*>(cmd.Get())) path.push_back({inner});
    }
    return nullptr;
}

void BookScriptCmd_SwitchModule::AddButtonCmd(const Shared<BookScriptCmd>& typeCmd, const Shared<BookScriptCmd>& cmd) {
    if (typeCmd && !IsButtonCmdAccepted(*cmd))
        Log::Error("选项类型错误:[{0} {1}], [{2} {3}]", typeCmd->lineNumber, typeCmd->lineContent, cmd->lineNumber,
                   cmd->lineContent);
    mButtonCmdList.push_back(cmd);
    if (const auto option = cmd.As<BookScriptCmd_SelectBranchOption>()) {
        option->switchModule = this;
        option->optionIndex = mButtonCmdList.Count();
    }
}

void BookScriptCmd_SwitchModule::AddBranch(const Shared<BookScriptCmd_SwitchModuleFlag>& flagCmd) {
    mBranchList.push_back(flagCmd);
}

void BookScriptCmd_SwitchModule::AddCmd(const Shared<BookScriptCmd>& cmd) {
    if (!mBranchList.empty()) mBranchList.back()->frame->cmdList.push_back(cmd);
}

std::string BookScriptCmd_SwitchModule::optionName() const {
    return optionCmd ? optionCmd->optionName : std::string();
}

bool BookScriptCmd_SwitchModule::IsPayChocie() const {
    return mButtonCmdList.Any([](const auto& button) { return DiamondCostOf(button) > 0; });
}

void BookScriptCmd_SwitchModule::CountHighCost() {
    mHighCost = 0;
    hasFreeOption = false;
    for (const auto& button : mButtonCmdList) {
        const std::optional<int> cost = DiamondCostOf(button);
        mHighCost = std::max(mHighCost, cost.value_or(0));
        if (!cost) hasFreeOption = true;
    }
}

bool BookScriptCmd_SwitchModule::IsButtonCmdAccepted(const BookScriptCmd& cmd) const {
    return true;
}

void BookScriptCmd_SwitchModule::Begin() {
    mIsPicked = false;
    BookScriptWaitingCmd::Begin();
}

bool BookScriptCmd_SwitchModule::IsPicked() const {
    return mIsPicked;
}

void BookScriptCmd_SwitchModule::MarkPicked() {
    mIsPicked = true;
}

Shared<BookScriptCmd_SwitchModuleFlag> BookScriptCmd_SwitchModule::FindBranch(std::string_view flag) const {
    return mBranchList.Find([&](const auto& branch) { return UtilString::CompareIgnoreCase(branch->option, flag); });
}

bool BookScriptCmd_SwitchModule_Avatar::IsButtonCmdAccepted(const BookScriptCmd& cmd) const {
    return cmd.GetCmdType() == ECmdType::SelectBranchOptionAvatar;
}

bool BookScriptCmd_SwitchModule_Condition::IsButtonCmdAccepted(const BookScriptCmd& cmd) const {
    return cmd.GetCmdType() == ECmdType::SelectBranchOptionCondition;
}

} // namespace Zandrel

// TODO(interpreter): being wired.
namespace Zandrel {
void BookScriptCmd_SwitchModule::SelectRandOption() {}

bool BookScriptCmd_SwitchModule::AcceptsPick() const {
    return false;
}
int BookScriptCmd_SelectBranchOption::GetMagic() const {
    return 0;
}
int BookScriptCmd_SelectBranchOption::GetHighCost() const {
    return 0;
}
int BookScriptCmd_SelectBranchOption::GetOptionIndex() const {
    return optionIndex;
}
bool BookScriptCmd_SelectBranchOption::IsOffered() const {
    return true;
}
bool BookScriptCmd_SelectBranchOption::IsHasBuyOption() const {
    return false;
}
bool BookScriptCmd_SelectBranchOption::IsHasBuyItem(const std::string&) const {
    return false;
}
bool BookScriptCmd_SelectBranchOption::IsBought() const {
    return false;
}
void BookScriptCmd_SelectBranchOption::GoNext(bool) {}
void BookScriptCmd_SelectBranchOption::GoToNextCmd() {}
std::string BookScriptCmd_SelectBranchOption_Avatar::GetButtonMsg() const {
    const std::string message = propertyList ? propertyList->GetMessageProperty() : "";
    return message.empty() ? desc : message;
}
std::string BookScriptCmd_SelectBranchOption_Avatar::GetButtonContent() const {
    const std::string button = propertyList ? propertyList->GetButtonProperty() : "";
    return button.empty() ? desc : button;
}
} // namespace Zandrel

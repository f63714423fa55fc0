/*
 * Runs the blocks in which the player picks how the story goes on, or a condition does. `Begin`
 * announces the choice, begins the buttons and then builds the steps, in which a kind shows its
 * options, waits for the pick and hides them again. Where nothing is on offer no wait is added, so
 * the block completes by itself instead of holding up the story. In a fast-forward nobody picks:
 * `SearchCmd` has left the way to the target in `mSelectedBranch`, and `ImmediateDo` enters that
 * branch.
 */
#include "game/interpreter/choices/ChoiceBlocks.h"

#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/choices/OptionSteps.h"
#include "game/interpreter/stage/CameraSteps.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/interpreter/things/AvatarCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/shop/UIGiftLogic.h"
#include "game/storywindows/choices/UIStorySearchWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/wardrobe/WardrobeGuideLogic.h"

namespace Zandrel {

namespace {

/// Nothing for an option without properties, and for one paid with magic.
std::optional<int> DiamondCostOf(const Shared<BookScriptCmd>& button) {
    const auto option = button.As<BookScriptCmd_SelectBranchOption>();
    if (!option || !option->propertyList || option->propertyList->costType != ECostType::Diamond) return std::nullopt;
    return option->propertyList->costCount;
}

bool IsVisibleWindow(std::string_view windowName) {
    return UI::Get() && UI::IsWindowVisible(UI::Get()->FindWindow(windowName));
}

/// Loaded if need be. Without the window the player would have nothing to pick from, so a block then does not wait.
bool CanAsk(std::string_view windowName) {
    return UI::Get() && UI::Get()->GetWindow(windowName);
}

/// The place of a letter among the looks: "A" is 0, and anything but "B" to "F" counts as "A".
int LetterIndex(std::string_view letter) {
    if (letter.size() != 1) return 0;
    const char at = letter[0];
    if (at >= 'A' && at <= 'F') return at - 'A';
    // Lower case counts too, so "c" gives 2 like "C".
    return at >= 'a' && at <= 'f' ? at - 'a' : 0;
}

BookScriptCmdMgr& Interpreter(const BookScriptCmd& cmd) {
    if (cmd.cmdMgr) return *cmd.cmdMgr.Get();
    return Reading::Interpreter();
}

} // namespace

// Besides finding the command, the search leaves a trail: each block on the way to it keeps the
// branch taken in `mSelectedBranch`, and a block searched in vain is set to none. `ImmediateDo`
// follows that trail. Say block 10 has branch A with 11 and 12, and branch B with block 13, whose
// branch X holds 14. A search for 14 tries A, then leaves B selected in block 10 and X in block
// 13.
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
        // The position moves on before an inner block is entered, so that the search comes back to
        // the command after it.
        const Shared<BookScriptCmd>& cmd = cmds[position++];
        if (cmd->index == cmdIndex) return cmd;
        // `push_back` may move the elements of `path`, which leaves `block`, `branch` and
        // `position` dangling, so nothing may use them after this line in the same round.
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
        // Counted after the push, so a first button gets 1. Buttons of other kinds take up a
        // number too.
        option->optionIndex = mButtonCmdList.Count();
    }
}

void BookScriptCmd_SwitchModule::AddBranch(const Shared<BookScriptCmd_SwitchModuleFlag>& flagCmd) {
    mBranchList.push_back(flagCmd);
}

void BookScriptCmd_SwitchModule::AddCmd(const Shared<BookScriptCmd>& cmd) {
    // A command that comes before the first branch has no frame to go to and is dropped.
    if (!mBranchList.empty()) mBranchList.back()->frame->cmdList.push_back(cmd);
}

std::string BookScriptCmd_SwitchModule::optionName() const {
    return optionCmd ? optionCmd->optionName : std::string();
}

bool BookScriptCmd_SwitchModule::IsPayChocie() const {
    // An empty optional compares as less than 0, so a button without a diamond price does not make
    // this a paid choice.
    return mButtonCmdList.Any([](const auto& button) { return DiamondCostOf(button) > 0; });
}

void BookScriptCmd_SwitchModule::CountHighCost() {
    mHighCost = 0;
    hasFreeOption = false;
    for (const auto& button : mButtonCmdList) {
        const std::optional<int> cost = DiamondCostOf(button);
        mHighCost = std::max(mHighCost, cost.value_or(0));
        // With one button at 30 diamonds, one at 0 and one without a diamond price, the high cost
        // is 30 and only the third sets `hasFreeOption`.
        if (!cost) hasFreeOption = true;
    }
}

bool BookScriptCmd_SwitchModule::IsButtonCmdAccepted(const BookScriptCmd& cmd) const {
    return true;
}

void BookScriptCmd_SwitchModule::Begin() {
    // Cleared so that a block which is reached again, by a jump back for example, can take a new
    // pick.
    mIsPicked = false;
    SendShowChoiceReq();
    if (optionCmd) optionCmd->ShowLocalEditorHighlight();
    if (!mButtonCmdList.empty()) {
        CountHighCost();
        // Goes over a copy, so the loop stays valid if a button's work changes the list, and
        // guards each button by itself, so a failing one does not stop the others.
        for (const auto& button : List<Shared<BookScriptCmd>>(mButtonCmdList)) Guarded([&] { button->Begin(); });
        OnBeginFinished();
    }
    if (const auto logic = LogicMgr::Get()) {
        logic->m_GiftLogic->TriggerInBookGift(optionName());
        logic->m_WardrobeGuideLogic->RoleTrack();
    }
    // Builds the steps last, so `InitCmdList` asks what is on offer after the buttons have begun
    // and a condition has made its pick.
    BookScriptWaitingCmd::Begin();
}

void BookScriptCmd_SwitchModule::End() {
    BookScriptWaitingCmd::End();
    Interpreter(*this).SetOptionTypeCmd(nullptr);
}

void BookScriptCmd_SwitchModule::ImmediateDo() {
    // Through the virtual `Begin` this begins the buttons as well, just as in reading.
    BookScriptWaitingCmd::ImmediateDo();
    // With no branch selected nothing is entered, and the walk goes on behind the block.
    if (mSelectedBranch) Interpreter(*this).LoadFrame(mSelectedBranch->frame);
}

void BookScriptCmd_SwitchModule::CheckResExist() {
    BookScriptWaitingCmd::CheckResExist();
    if (optionCmd && optionCmd->optionName.empty()) LogError("Option Name is NULL!");
}

void BookScriptCmd_SwitchModule::SendShowChoiceReq() {
    if (IsNetMsgEnabled()) {
        const int bookId = UserData().m_iCurBookId;
        HttpMsgReq::SendOfficalShowChoiceReq(bookId, BookData().GetCurChapterIdById(bookId), optionName());
    }
    if (optionCmd) TATools::SendViewOption(optionCmd->optionName, optionCmd->lineNumber);
}

void BookScriptCmd_SwitchModule::OnBeginFinished() {}

void BookScriptCmd_SwitchModule::InitCmdList() {
    if (OffersSomething()) AddWaitingComplete();
}

List<Shared<BookScriptCmd_SelectBranchOption>> BookScriptCmd_SwitchModule::OfferedOptions() const {
    List<Shared<BookScriptCmd_SelectBranchOption>> offered;
    for (const auto& button : mButtonCmdList)
        if (const auto option = button.As<BookScriptCmd_SelectBranchOption>(); option && option->IsOffered())
            offered.push_back(option);
    return offered;
}

bool BookScriptCmd_SwitchModule::OffersSomething() const {
    return !OfferedOptions().empty();
}

// Takes a pick only while this block is the current command, stands at its wait and has not had
// one yet. A second tap that comes while the first pick's request is still out and locks the
// window is refused too.
bool BookScriptCmd_SwitchModule::AcceptsPick() const {
    if (mIsPicked || !IsWaiting()) return false;
    const auto interpreter = BookScriptCmdMgr::Current();
    if (!interpreter || interpreter->GetCurCmd().Get() != this) return false;
    // The table of requests out, and not a mark of our own: a refused or cancelled request clears it by itself.
    const auto choice = HttpMsgReq::GetMsgReq(HttpMsgId::HANDLE_BOOK_CHOICE);
    return !(choice && choice->m_bLockWindow);
}

void BookScriptCmd_SwitchModule::SelectRandOption() {
    List<Shared<BookScriptCmd_SelectBranchOption>> candidates;
    for (const auto& button : mButtonCmdList) {
        const auto option = button.As<BookScriptCmd_SelectBranchOption>();
        if (!option) continue;
        const auto& properties = option->propertyList;
        // The null test has to come first, because the last two terms read `properties`.
        const bool affordable = !properties || option->GetCost() == 0 || option->IsHasBuyOption() ||
                                properties->IsCostSuccess(false) || option->IsHasBuyItem(properties->GetIdProperty());
        if (affordable) candidates.push_back(option);
    }
    if (candidates.empty()) return;
    const auto& picked = candidates[Random::Range(0, candidates.Count())];
    if (picked.As<BookScriptCmd_SelectBranchOption_Searching>()) {
        picked->GoToNextCmd();
    } else if (picked.As<BookScriptCmd_SelectBranchOption_Avatar>()) {
        // The window confirms it as the player would, so that the look is worn and stored.
        if (const auto window = Reading::LoadedWindow<UIBookSelectAvatarWindow>(); window && window->IsVisible())
            window->QuickOnOK(LetterIndex(picked->option));
        else
            picked->OnSelectThis({}, true);
    } else {
        picked->OnSelectThis();
    }
}

// The kinds

void BookScriptCmd_SwitchModule_Button::InitCmdList() {
    if (!OffersSomething()) return;
    // A visible role's line outranks an open phone: the choice then goes to the option window.
    // Without such a line the chat is preferred to the call. This is settled once, when the block
    // begins.
    const bool inPhone = !IsVisibleWindow(StoryWindow::RoleTalk) &&
                         (IsVisibleWindow(StoryWindow::PhoneText) || IsVisibleWindow(StoryWindow::PhoneTalk));
    if (!inPhone) {
        if (!CanAsk(StoryWindow::Option)) return;
        Add<BookSubCmdShowWindow>(StoryWindow::Option);
        AddWaitingComplete();
        Add<BookSubCmdHideWindow>(StoryWindow::Option);
    } else if (IsVisibleWindow(StoryWindow::PhoneText)) {
        Add<BookSubCmdTextOptionShow>(mButtonCmdList);
        AddWaitingComplete();
        Add<BookSubCmdTextOptionHide>();
    } else {
        Add<BookSubCmdPhoneTalkOptionShow>(mButtonCmdList);
        AddWaitingComplete();
        Add<BookSubCmdPhoneTalkOptionHide>();
    }
}

void BookScriptCmd_SwitchModule_Avatar::InitCmdList() {
    const Ref<Actor> role = BookReaderMgr::Get() ? Reading::Roles().curRole() : Ref<Actor>();
    const bool forMainRole = role && role->isMainPlayer();
    const auto first =
        mButtonCmdList.empty() ? nullptr : mButtonCmdList.front().As<BookScriptCmd_SelectBranchOption_Avatar>();
    // The camera frames the role being dressed; for the main role only when the block starts with a look to wear.
    if (mButtonCmdList.empty() || !forMainRole) {
        Add<BookSubCmdCameraAvatar>(ECameraDis::Avatar);
    } else if (first) {
        mAvatarType = first->avatarType;
        Add<BookSubCmdCameraAvatar>(ECameraDis::Avatar);
    }
    // Without the window the player could not pick, and a block that offers nothing goes on by itself; neither waits,
    // and no new look is announced.
    if (OffersSomething() && CanAsk(StoryWindow::SelectAvatar)) {
        Add<BookSubCmdShowWindow>(StoryWindow::SelectAvatar);
        AddWaitingComplete();
        Add<BookSubCmdHideWindow>(StoryWindow::SelectAvatar);
        if (forMainRole) {
            Add<BookSubCmdShowWindow>(StoryWindow::ChooseMessage);
            Add<BookSubCmdHideWindow>(StoryWindow::ChooseMessage);
        }
    }
    // Added in every case, so the camera step and the unloading of the effect run even when the
    // player was asked nothing.
    Add<BookSubCmdCameraFar>();
    Add<BookSubCmdUnLoadDiamondAvatarEffect>();
}

List<BookResListBuilder::Info> BookScriptCmd_SwitchModule_Avatar::FetchResInfos() {
    List<BookResListBuilder::Info> needs;
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->IsStaticRoleBook()) return needs;
    for (const auto& button : mButtonCmdList) {
        const auto option = button.As<BookScriptCmd_SelectBranchOption_Avatar>();
        if (!option) continue;
        const auto add = [&](EAvatar part, int id) {
            for (std::string& name : Reading::Resources().StaticRoleResName(option->roleName, part, id))
                needs.push_back(Reading::Need(EStoryResType::Role, std::move(name)));
        };
        add(option->avatarType, option->avatarName);
        // An option may name further parts besides its main one, and each adds its own files.
        for (const auto& [part, id] : option->otherAvatars) add(part, id);
    }
    return needs;
}

void BookScriptCmd_SwitchModule_Item::InitCmdList() {
    if (!OffersSomething() || !CanAsk(StoryWindow::SelectItem)) return;
    Add<BookSubCmdShowWindow>(StoryWindow::SelectItem);
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(StoryWindow::SelectItem);
}

List<BookResListBuilder::Info> BookScriptCmd_SwitchModule_Item::FetchResInfos() {
    List<BookResListBuilder::Info> needs;
    const auto need = [&](const std::string& item) {
        needs.push_back(Reading::Need(EStoryResType::Item, Reading::Resources().ItemResName(item)));
    };
    // Two passes, so the single items come first in the result and the item lists after them,
    // whatever their order in the block.
    for (const auto& button : mButtonCmdList)
        if (const auto item = button.As<BookScriptCmd_SelectBranchOption_Item>()) need(item->itemName);
    for (const auto& button : mButtonCmdList)
        if (const auto item = button.As<BookScriptCmd_SelectBranchOption_ItemList>()) need(item->itemName);
    return needs;
}

void BookScriptCmd_SwitchModule_Model::InitCmdList() {
    if (!OffersSomething() || !CanAsk(StoryWindow::Model)) return;
    Add<BookSubCmdShowWindow>(StoryWindow::Model);
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(StoryWindow::Model);
}

void BookScriptCmd_SwitchModule_Searching::InitCmdList() {
    // Comes before the test, so the windows and the actor go even when there is nothing left to
    // search.
    AddClear();
    if (!OffersSomething() || !CanAsk(StoryWindow::Search)) return;
    Add<BookSubCmdShowWindow>(StoryWindow::Search);
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(StoryWindow::Search);
}

bool BookScriptCmd_SwitchModule_Searching::OffersSomething() const {
    // The hotspots come only after the camera's move, so what is on offer is worked out here, as the window will.
    const auto search = Reading::LoadedWindow<UIStorySearchWindow>();
    // An offered option counts unless the loaded window says that its item is completed. While the
    // window is not loaded, nothing is taken as completed; an option of another kind counts in any
    // case. With two hotspots of which one is completed the block still waits, and with both
    // completed it goes on.
    return OfferedOptions().Any([&](const auto& option) {
        const auto searching = option.template As<BookScriptCmd_SelectBranchOption_Searching>();
        return !searching || !search || !search->IsCompleted(searching->itemName);
    });
}

void BookScriptCmd_SwitchModule_Condition::OnBeginFinished() {
    BookScriptCmd_SwitchModule::OnBeginFinished();
    // A fast-forward goes down the branch that its search found, and no other.
    if (IsNetMsgEnabled()) DoConditionSelection();
}

void BookScriptCmd_SwitchModule_Condition::ImmediateDo() {
    BookScriptCmd_SwitchModule::ImmediateDo();
}

void BookScriptCmd_SwitchModule_Condition::CheckResExist() {
    // Calls the waiting command's check directly, and so skips the block's test for an empty
    // option name.
    BookScriptWaitingCmd::CheckResExist();
}

// Takes the first option whose condition holds, in the order of the buttons. One without
// properties is logged and taken all the same: if A fails, B has none and C would hold, B is taken
// and C is not tested. When no option is taken, `Begin` simply goes on to build the steps.
void BookScriptCmd_SwitchModule_Condition::DoConditionSelection() {
    for (const auto& button : mButtonCmdList) {
        const auto option = button.As<BookScriptCmd_SelectBranchOption_Condition>();
        if (!option) continue;
        if (!option->propertyList)
            option->LogError("propertyList is null");
        else if (!option->propertyList->IsSuccess())
            continue;
        BookScriptCmdMgr& interpreter = Interpreter(*this);
        if (option->gotoFlag.empty())
            interpreter.SelectOption(option->option);
        else
            interpreter.Goto(option->gotoFlag);
        return;
    }
}

bool BookScriptCmd_SwitchModule::IsPicked() const {
    return mIsPicked;
}

// Stays set until the next `Begin`; meanwhile `AcceptsPick` refuses.
void BookScriptCmd_SwitchModule::MarkPicked() {
    mIsPicked = true;
}

Shared<BookScriptCmd_SwitchModuleFlag> BookScriptCmd_SwitchModule::FindBranch(std::string_view flag) const {
    // Case does not matter, so the pick "a" finds the branch "A".
    return mBranchList.Find([&](const auto& branch) { return UtilString::CompareIgnoreCase(branch->option, flag); });
}

// Decides only whether `AddButtonCmd` logs an error. The button is added either way, so the
// block's other methods still have to test the type of each one before using it.
bool BookScriptCmd_SwitchModule_Avatar::IsButtonCmdAccepted(const BookScriptCmd& cmd) const {
    return cmd.GetCmdType() == ECmdType::SelectBranchOptionAvatar;
}

bool BookScriptCmd_SwitchModule_Condition::IsButtonCmdAccepted(const BookScriptCmd& cmd) const {
    return cmd.GetCmdType() == ECmdType::SelectBranchOptionCondition;
}

} // namespace Zandrel

/*
 * Carries out the story's dealings with items: choices among them, pictures of them, changes to
 * their counts, and a role's limited gift offer. Commands that head a choice register themselves
 * with the command manager, so that the options that follow know their kind. Picture commands
 * queue show, wait and hide steps in InitCmdList and fill the window in Begin. Counts go through
 * the reader, except for a few counters that the strip above the story handles while it is loaded.
 * The gift offer first asks the gift logic whether it may appear.
 */
#include "game/interpreter/things/ItemCmds.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/interpreter/talk/ActorSteps.h"
#include "game/kernel/LogicMgr.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"
#include "game/shop/UIGiftLogic.h"
#include "game/storywindows/choices/UIBookGiftOptionWindow.h"
#include "game/storywindows/choices/UIStorySelectItemWindow.h"
#include "game/storywindows/things/UIStoryItemWindows.h"
#include "game/storywindows/things/UIStoryPropsWindow.h"

namespace Zandrel {

namespace {

constexpr std::string_view TakeItemWindow = "UIStoryTakeItemWindow";
constexpr std::string_view GiftShowWindow = "UIStoryGiftShowWindow";
constexpr std::string_view GiftOptionWindow = "UIBookGiftOptionWindow";
constexpr float GiftShowSeconds = 2;
/// The limited gift that a role offers; the trigger's kind for the gift logic.
constexpr int InBookTrigger = 1;

/// Counters of the strip above the story, which change only while it shows them.
bool IsStripCounter(std::string_view item) {
    // The match is exact and case-sensitive; any other name takes the ordinary path through the
    // reader.
    return item == "MAGIC" || item == "GOOD_GIRL" || item == "BAD_GIRL";
}

BookResListBuilder::Info ItemNeed(std::string_view item) {
    // The script's item name is not the resource's name, so it is translated before the resource
    // is asked for.
    return Reading::Need(EStoryResType::Item, Reading::Resources().ItemResName(item));
}

/// The limited gift is offered until a pack has been bought or the free reward taken.
bool IsShowWindow(const Ref<UIGiftLogic>& logic) {
    // The null test must stay first, since the rest reads through the handle. One bought pack, or
    // a claim flag of exactly 1, is enough to end the offer.
    return logic && logic->GetLimitBoughtCount() == 0 && logic->m_iIsClaimFreeReward != 1 &&
           logic->IsLimitGiftCanTrigger();
}

void BecomeTheBlockHead(BookScriptCmd& cmd) {
    // shared_from_this needs a command that a shared pointer already owns, so this cannot be
    // called from a constructor. A command without a manager is left unregistered.
    if (cmd.cmdMgr) cmd.cmdMgr->SetOptionTypeCmd(cmd.shared_from_this());
}

} // namespace

// The heads of a choice of items

void BookScriptCmd_Item::Begin() {
    BookScriptWaitingCmd::Begin();
    BecomeTheBlockHead(*this);
}

std::string BookScriptCmd_ItemList::Format() const {
    // A list of "rope" and "lamp" prints as "*Item rope,lamp".
    return "*Item " + Strings::Join(itemList, ",");
}

void BookScriptCmd_ItemList::InitCmdList() {
    AddClear();
}

void BookScriptCmd_ItemList::Begin() {
    BookScriptWaitingCmd::Begin();
    BecomeTheBlockHead(*this);
}

List<BookResListBuilder::Info> BookScriptCmd_ItemList::FetchResInfos() {
    List<BookResListBuilder::Info> needs;
    // One need per entry, in list order and with repeats kept; an empty list asks for nothing.
    for (const std::string& item : itemList) needs.push_back(ItemNeed(item));
    return needs;
}

std::string BookScriptCmd_ItemTip::Format() const {
    return "*itemTip " + msg;
}

void BookScriptCmd_ItemTip::Begin() {
    BookScriptWaitingCmd::Begin();
    if (const auto window = Reading::Window<UIStorySelectItemWindow>()) window->SetItemTip(msg);
}

std::string BookScriptCmd_ItemListTip::Format() const {
    return "*itemTip " + msg;
}

void BookScriptCmd_ItemListTip::Begin() {
    BookScriptWaitingCmd::Begin();
    // An empty hint leaves the window as it is, whereas BookScriptCmd_ItemTip passes its text on
    // even when empty.
    if (msg.empty()) return;
    if (const auto window = Reading::Window<UIStorySelectItemWindow>()) window->SetItemTip(msg);
}

// Pictures of things

std::string BookScriptCmd_TakeItem::Format() const {
    return Engine::Format("*{0} {1}", itemName, msg);
}

void BookScriptCmd_TakeItem::InitCmdList() {
    // The order matters: the window opens, the story waits for completion, and only then does the
    // window close.
    Add<BookSubCmdShowWindow>(TakeItemWindow);
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(TakeItemWindow);
}

void BookScriptCmd_TakeItem::Begin() {
    BookScriptWaitingCmd::Begin();
    if (const auto window = Reading::Window<UIStoryTakeItemWindow>()) window->SetProperty(msg, itemName);
}

std::optional<BookResListBuilder::Info> BookScriptCmd_TakeItem::FetchResInfo() {
    return ItemNeed(itemName);
}

std::string BookScriptCmd_ItemShow::Format() const {
    return Engine::Format("*{0} show {1}", itemName, duration);
}

void BookScriptCmd_ItemShow::InitCmdList() {
    Add<BookSubCmdShowWindow>(TakeItemWindow);
    // Here the wait is timed by the script's own figure, so a duration of 1.5 keeps the picture up
    // for a second and a half.
    Add<BookSubCmdWaitForSeconds>(duration);
    Add<BookSubCmdHideWindow>(TakeItemWindow);
}

void BookScriptCmd_ItemShow::Begin() {
    BookScriptWaitingCmd::Begin();
    // The window is the one BookScriptCmd_TakeItem uses, so the empty text stands where that
    // command passes its message.
    if (const auto window = Reading::Window<UIStoryTakeItemWindow>()) window->SetProperty("", itemName);
}

std::optional<BookResListBuilder::Info> BookScriptCmd_ItemShow::FetchResInfo() {
    return ItemNeed(itemName);
}

std::string BookScriptCmd_GiftShow::Format() const {
    return Engine::Format("*{0} show", gift);
}

void BookScriptCmd_GiftShow::InitCmdList() {
    // The stage is cleared first, then the gift stays up for GiftShowSeconds, whatever the script
    // line says.
    AddClear();
    Add<BookSubCmdShowWindow>(GiftShowWindow);
    Add<BookSubCmdWaitForSeconds>(GiftShowSeconds);
    Add<BookSubCmdHideWindow>(GiftShowWindow);
}

void BookScriptCmd_GiftShow::Begin() {
    BookScriptWaitingCmd::Begin();
    if (const auto window = Reading::Window<UIStoryGiftShowWindow>()) window->SetProperty(gift);
}

std::optional<BookResListBuilder::Info> BookScriptCmd_GiftShow::FetchResInfo() {
    return ItemNeed(gift);
}

// Counts

std::string BookScriptCmd_ChangeItem::Format() const {
    return Engine::Format("*{0} {1}{2} ", itemName, op, value);
}

// The strip takes a signed amount and the reader an amount with its operator: for "-" and 3, the
// strip gets -3 while the reader gets 3 and "-". Only one of the two is called, or the change
// would count twice.
void BookScriptCmd_ChangeItem::Begin() {
    BookReaderMgr& reader = Reading::Reader();
    Reading::State().GetRole(BookContext::Current().GetMainPlayer());
    if (!IsStripCounter(itemName)) return reader.AddItem(itemName, value, op);
    // A strip that is hidden, or not yet built, must not swallow the story's gain: the count changes all the same,
    // and the strip shows it when it is built or shown again.
    if (const auto strip = Reading::LoadedWindow<UIStoryPropsWindow>())
        strip->SetPropLabel(itemName, op == "-" ? -value : value);
    else
        reader.AddItem(itemName, value, op);
}

std::string BookScriptCmd_Gain::Format() const {
    return Engine::Format("*gain {0}", itemName);
}

void BookScriptCmd_Gain::Begin() {
    // A gain is one piece, added through the reader's count.
    Reading::Reader().AddItem(itemName, 1, "+");
}

// A role's offer

std::string BookScriptCmd_Gift::Format() const {
    // The kind is printed as its number, so the limited gift from "Ann" with "Hi" reads "+gift 1
    // Ann Hi".
    return Engine::Format("+gift {0} {1} {2}", int(giftType), roleName, talkContent);
}

void BookScriptCmd_Gift::InitCmdList() {
    AddClear();
    // Other kinds get the clearing step and nothing more. Begin makes the same test, and the two
    // must agree, or a window would be filled that no step opens or closes.
    if (giftType != CmdGiftType::BeginnerLimitGift) return;
    Add<BookSubCmdShowWindow>(GiftOptionWindow);
    Add<BookSubCmdLoadRole>(roleName, false);
    Add<BookSubCmdActorMotionShow>(false, false, false);
    Add<BookSubCmdPlayFaceAnim>(roleName, EFaceExpress::smile, true);
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(GiftOptionWindow);
}

void BookScriptCmd_Gift::Begin() {
    BookScriptWaitingCmd::Begin();
    if (giftType != CmdGiftType::BeginnerLimitGift) return;
    // Without a logic manager the handle stays null, which IsShowWindow treats as no offer.
    const auto logic = LogicMgr::Get() ? LogicMgr::Get()->m_GiftLogic : Ref<UIGiftLogic>();
    if (!IsShowWindow(logic)) {
        // There is no offer to answer, so the command completes at once instead of leaving the
        // story waiting.
        isComplete = true;
        return;
    }
    // The callback gets its own copies and not the command itself, so it stays valid even if it is
    // called after the command is gone.
    const std::string role = roleName;
    const std::string line = talkContent;
    const auto show = [role, line] {
        if (const auto window = Reading::Window<UIBookGiftOptionWindow>()) window->ShowWindow(role, line);
    };
    const bool isTriggered = logic->TriggerLimitGift(InBookTrigger,
                                                     {logic,
                                                      [logic, show] {
                                                          show();
                                                          // Tested again because the callback may run later
                                                          // than the check made above.
                                                          if (logic) logic->RefreshShow();
                                                      }},
                                                     "");
    // When the trigger reports false, the window is filled directly, without the refresh that the
    // callback would do.
    if (!isTriggered) show();
}

} // namespace Zandrel

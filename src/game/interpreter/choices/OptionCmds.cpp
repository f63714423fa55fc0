/*
 * Offers the options of a choice block to their windows and takes a pick from the tap, through
 * payment, to the branch it leads to. An option's `Begin` checks its condition and then hands the
 * option to the window of its kind. `OnSelectThis` gathers the pick's data in a `Pick`, tries the
 * free routes and then the priced one. The story moves only when the service answers with code 0:
 * the completion records the pick, runs the caller's callback and calls `GoNext`. Block and
 * interpreter are shared by all the options, so their state is checked before sending and again
 * when the answer arrives.
 */
#include "game/interpreter/choices/OptionCmds.h"

#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/EChoicePriceFrom.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/reader/BookNetMgr.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/parsers/BookScriptParser_SelectBranchOption.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIStoryModelWindow.h"
#include "game/storywindows/choices/UIStorySearchWindow.h"
#include "game/storywindows/choices/UIStorySelectItemWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/storywindows/things/UIStoryPropsWindow.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

namespace {

// Prop ids: the passes are looked up among the player's props by them, and the request names the
// pass by the same number.
constexpr int ChoicePass = 102;
constexpr int ClothPass = 103;

/// How the last pick was paid, for the error event of a refused reply.
enum class ERoute { Priced = 0, BuyOut, Video, Advert, FreeVipTime, BoughtBefore };

// Also false while there is no UI at all.
bool IsVisibleWindow(std::string_view windowName) {
    return UI::Get() && UI::IsWindowVisible(UI::Get()->FindWindow(windowName));
}

/// Options stand in no frame, so theirs is the open book's.
Ref<BookScriptCmdMgr> InterpreterOf(const BookScriptCmd& cmd) {
    // Both callers test the result before they use it.
    return cmd.cmdMgr ? cmd.cmdMgr : BookScriptCmdMgr::Current();
}

/// The new player's offer of diamonds, and the paid-choice pop-up the first time this book shows a price.
void OfferPaidChoiceHelp() {
    const auto logic = LogicMgr::Get();
    const auto reader = BookReaderMgr::Get();
    if (!logic || !reader) return;
    logic->m_guildLogic->ShowNewGuildDiamond();
    // The flag sits on the reader and is raised before the pop-up is asked for. A block with three
    // priced options therefore asks for the pop-up once, while the diamond offer above runs three
    // times.
    if (reader->isCheckPCOption != 0) return;
    reader->isCheckPCOption = 1;
    logic->m_LobbyPopupLogic->CheckPopUp(EPopUpType::PCChoice);
}

// "A. Run" with the flag "gate" becomes "A. Run *goto gate"; an empty flag leaves the text as it
// is.
std::string WithGoto(std::string text, const std::string& gotoFlag) {
    if (!gotoFlag.empty()) text += " *goto " + gotoFlag;
    return text;
}

/// One pick on its way to the service: what it sends, and what a successful answer records.
struct Pick {
    Pick(BookScriptCmd_SelectBranchOption& picked, BookNetMgr& netMgr, Action<> afterPick, bool cloth)
        : option(picked),
          net(netMgr),
          callBack(std::move(afterPick)),
          isCloth(cloth),
          blockName(picked.switchModule ? picked.switchModule->optionName() : std::string()),
          optionSign(blockName + "_" + Strings::ToLower(picked.option)),
          itemId(picked.propertyList ? picked.propertyList->GetIdProperty() : std::string()) {}

    /// What a successful choice records, before the story goes on.
    Action<int> Completion(std::function<void()> record) const {
        // The `Pick` is a local of `OnSelectThis` and may be gone when the answer arrives. The
        // lambda therefore copies the callback and the record step, and refers to the option
        // itself, never to the `Pick`.
        return Action<int>{&option, [&picked = option, callBack = callBack, record = std::move(record)](int code) {
                               // A refused pick records nothing, does not call back and does not
                               // move the story.
                               if (code != 0) return;
                               record();
                               if (callBack) callBack();
                               picked.GoNext(false);
                           }};
    }
    std::function<void()> RecordAd() const {
        // The sign is copied for the same reason, and the book is looked up only when the answer
        // arrives; with no book open by then, nothing is recorded.
        return [optionSign = optionSign] {
            if (const auto current = CurrentBook()) current->AddAdOption(optionSign);
        };
    }
    // An option without an item id has nothing to record here, and its pick still completes.
    std::function<void()> RecordItem() const {
        return [itemId = itemId] {
            if (const auto current = CurrentBook(); current && !itemId.empty()) current->AddPayItem(itemId);
        };
    }
    void Send(int amount, EChoicePriceFrom from, Action<int> done, int propId = 0, int expire = 0, bool video = false,
              int advert = 0) {
        isSent = true;
        net.SendOfficalBookChoiceReq(blockName, option.option, amount, isCloth, from, std::move(done), propId, expire,
                                     video, advert);
    }

    BookScriptCmd_SelectBranchOption& option;
    BookNetMgr& net;
    const Action<> callBack;
    const bool isCloth;
    // Has to stay declared before `optionSign`: members are initialised in the order of
    // declaration, and the sign is built from this name.
    const std::string blockName;
    const std::string optionSign;
    const std::string itemId;
    // Raised by whichever function calls the service. It stays false when a shortfall stops the
    // pick, and `OnSelectThis` reports it.
    bool isSent = false;
};

/// The ways that cost the player nothing: a chapter bought out, a video or an advert watched, a free VIP time. None
/// when the pick is priced.
std::optional<ERoute> SendFree(Pick& pick, const Shared<DataOfficialBook>& book, bool isVideoChoice, int newAd) {
    // The order decides, as the first match wins: in a bought-out chapter, a pick made as a video
    // still goes out as BUYOUT and leaves no advert record.
    if (book && book->IsUnlockChapterBuyOut(0)) {
        pick.Send(0, EChoicePriceFrom::BUYOUT, pick.Completion([] {}));
        return ERoute::BuyOut;
    }
    if (isVideoChoice) {
        pick.Send(0, EChoicePriceFrom::VIDEO_CHOICE, pick.Completion(pick.RecordAd()), 0, 0, true, 0);
        return ERoute::Video;
    }
    if (newAd == 1) {
        pick.Send(0, EChoicePriceFrom::VIDEO_CHOICE, pick.Completion(pick.RecordAd()), 0, 0, false, 1);
        return ERoute::Advert;
    }
    if (LogicMgr::Get()->m_guildLogic->HasFreeVipPcTime()) {
        // `newAd` goes out as the caller gave it, but it cannot be 1 here: the branch above has
        // taken that value.
        pick.Send(0, EChoicePriceFrom::VIDEO_CHOICE, pick.Completion(pick.RecordAd()), 0, 0, false, newAd);
        return ERoute::FreeVipTime;
    }
    // The empty result sends the caller on to `SendPriced`.
    return std::nullopt;
}

/// Pays with a pass the player holds, at the written price.
void SendWithPass(Pick& pick, int price, int propId, bool cloth) {
    // With no such prop nothing is sent, and `isSent` stays false.
    const auto pass = PropData().FindProp(propId);
    if (!pass) return;
    pick.isSent = true;
    // The prop id, not `cloth`, decides the source: clothing paid with a choice pass goes out as
    // CHOICE_PASS with `cloth` still true. The expiry time is that of the pass found above.
    pick.net.SendOfficalBookChoiceReq(
        pick.blockName, pick.option.option, price, cloth,
        propId == ClothPass ? EChoicePriceFrom::CLOTH_PASS : EChoicePriceFrom::CHOICE_PASS,
        pick.Completion(pick.RecordItem()), propId, pass->expireTime);
}

/// Too few diamonds for a priced option.
void AnswerShortfall(const Pick& pick) {
    // Under the gift model of the triggers the shop's gift chain answers a shortfall at a priced option: the first
    // one raises the limit gift for this block, another block the ice-break gift, and closing either leads to the
    // shop, or turns the option videos on where they wait for it.
    if (UserData().m_iLimitGiftModel == UIGiftLogic::NewGiftModel && LogicMgr::Get()->m_ShopLogic) {
        LogicMgr::Get()->m_ShopLogic->BookOpenPurchaseWindow(EShopShort::DIAMOND, EGiftSourceType::Book_Not_Enough,
                                                             ReadingRechargeFrom::OnSelect, pick.blockName, true);
        // Without this return the diamond pop-up below would be asked for as well.
        return;
    }
    const Action<> tellShortfall{&pick.option,
                                 [] { Dialogs::AlertTitled("^text_tips_title", "^text_not_enough_diamond"); }};
    LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Diamond, {}, tellShortfall);
}

/// A priced pick: free when bought before, else paid with a pass the player puts first, else with diamonds.
ERoute SendPriced(Pick& pick, const Shared<DataOfficialBook>& book, int writtenPrice) {
    const BookScriptCmd_SelectBranchOption& option = pick.option;
    const bool hasOption = option.IsHasBuyOption();
    const bool hasItem = option.propertyList && option.IsHasBuyItem(pick.itemId);
    Log::Info("isHasBuy:{0} hasItem:{1}", hasOption, hasItem);
    // Either record is enough: the sign of this very option, or the item id, which also covers the
    // same item paid for in another block.
    const bool isBought = hasOption || hasItem;
    const EChoicePriceFrom from = isBought ? EChoicePriceFrom::BOUGHT : EChoicePriceFrom::DIAMOND;
    // At 0 a pick bought before also misses both pass routes, which ask for a price of at least 1,
    // so it never uses up a pass.
    const int price = isBought ? 0 : writtenPrice;
    // Only compared with the wallet: the request carries the written price.
    int listPrice = price, toPay = price;
    // Clothing hands in 0 in place of the block's high cost. If `toPay` comes back as 24 for a
    // written price of 30, a player with 25 diamonds gets through the check below, and the request
    // still says 30.
    BookData().GetItemPrice(UserData().m_iCurBookId, listPrice, toPay, pick.isCloth ? 0 : option.GetHighCost());
    // Only the value 1 puts passes first; with any other, the pick goes to diamonds even when a
    // pass is held.
    const bool passFirst = ISavedPrefs::GetInt(ISavedPrefs::PropPriosity, 0, true) == 1;

    // The cloth pass serves clothing only and is tried first; the choice pass serves both kinds.
    // Both come before the wallet check, so a player with a pass and no diamonds still gets
    // through.
    if (price >= 1 && passFirst && pick.isCloth && PropData().HasProp(ClothPass)) {
        SendWithPass(pick, price, ClothPass, true);
    } else if (price >= 1 && passFirst && PropData().HasProp(ChoicePass)) {
        SendWithPass(pick, price, ChoicePass, pick.isCloth);
    } else if (UserData().GetDiamond() < toPay) {
        AnswerShortfall(pick);
    } else {
        // A block without a name is reported, but the pick goes on and is sent all the same.
        if (pick.blockName.empty() && book)
            HttpMsgReq::SendClientErrorReq(
                Engine::Format("标题代号为空 bookId ={0} , chapterId ={1} , index ={2} , lineNumber ={3}", book->m_iId,
                               BookData().GetCurChapterIdById(book->m_iId), option.index, option.lineNumber),
                "Client", "ChoiceTitle", "", 10);
        pick.Send(price, from, pick.Completion(pick.RecordItem()));
    }
    // Says how the pick was priced, not whether it went out: a shortfall also returns `Priced`.
    return isBought ? ERoute::BoughtBefore : ERoute::Priced;
}

} // namespace

std::string BookScriptCmd_SelectBranchOption::Format() const {
    return Engine::Format("{0}. {1}", Strings::ToUpper(option), headMsg);
}

int BookScriptCmd_SelectBranchOption::GetCost() const {
    // 0 stands for a free option and for one paid in something other than diamonds; `GetMagic`
    // answers for magic.
    if (!propertyList || propertyList->costType != ECostType::Diamond) return 0;
    // A diamond cost that counts 0 leaves its text behind here, so this getter has a side effect.
    // `OnSelectThis` relies on it to note such a pick.
    if (propertyList->costCount == 0) BookScriptParser_SelectBranchOption::zeroList = propertyList->ToString();
    return propertyList->costCount;
}

int BookScriptCmd_SelectBranchOption::GetMagic() const {
    return propertyList && propertyList->costType == ECostType::Magic ? propertyList->costCount : 0;
}

int BookScriptCmd_SelectBranchOption::GetHighCost() const {
    // The figure of the whole block, not of this option; 0 for an option that belongs to no block.
    return switchModule ? switchModule->GetHighCost() : 0;
}

int BookScriptCmd_SelectBranchOption::GetOptionIndex() const {
    return optionIndex;
}

bool BookScriptCmd_SelectBranchOption::IsOffered() const {
    return Reading::ConditionHolds(propertyList);
}

bool BookScriptCmd_SelectBranchOption::IsHasBuyOption() const {
    const auto book = CurrentBook();
    // An option without a diamond price never counts as bought, whatever the book has on record.
    if (!book || GetCost() <= 0) return false;
    const std::string blockName = switchModule ? switchModule->optionName() : std::string();
    // Block "Door" and option "B" give "Door_b", the same form that `Pick::optionSign` builds. The
    // block name keeps its case; only the letter is lowered.
    return book->IsPayOption(blockName + "_" + Strings::ToLower(option));
}

bool BookScriptCmd_SelectBranchOption::IsHasBuyItem(const std::string& itemId) const {
    std::string id = itemId;
    // An avatar option may come without an item id; the name in its configuration row then stands
    // in. An id that was handed in is used as it is.
    if (const auto* avatar = dynamic_cast<const BookScriptCmd_SelectBranchOption_Avatar*>(this); avatar && id.empty())
        if (const auto row = BookContext::Current().configAvatarList.FindAvatar(avatar->roleName, avatar->avatarType,
                                                                                avatar->avatarName))
            id = row->avatarName;
    const auto book = CurrentBook();
    return book && GetCost() > 0 && book->IsBuyItem(id);
}

bool BookScriptCmd_SelectBranchOption::IsBought() const {
    // Without a property list the cost is 0, so the first check fails too and the option counts as
    // not bought.
    return IsHasBuyOption() || (propertyList && IsHasBuyItem(propertyList->GetIdProperty()));
}

bool BookScriptCmd_SelectBranchOption::CanBePicked() const {
    const auto interpreter = InterpreterOf(*this);
    // An option outside a block needs only a waiting interpreter; one inside also needs the
    // block's consent.
    if (!interpreter || !interpreter->IsWaiting()) return false;
    return !switchModule || switchModule->AcceptsPick();
}

// The pick

void BookScriptCmd_SelectBranchOption::OnSelectThis(Action<> callBack, bool isCloth, bool isVideoChoice, bool, bool,
                                                    bool, int newAd) {
    // A second pick while the first is at the service, or after it went through, would pay for one branch and read
    // another: it is ignored whole.
    if (!CanBePicked()) return;
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->netMgr) return;

    const Shared<DataOfficialBook> book = CurrentBook();
    // Cleared just before `GetCost`, which fills it again for a zero price. In the other order
    // this pick's own note would be wiped.
    BookScriptParser_SelectBranchOption::zeroList.clear();
    const int price = GetCost();
    Pick pick(*this, *reader->netMgr, std::move(callBack), isCloth);
    const std::optional<ERoute> free = SendFree(pick, book, isVideoChoice, newAd);
    // The priced route runs only when no free one took the pick, so at most one request goes out.
    const ERoute route = free ? *free : SendPriced(pick, book, price);

    // The label changes at once, without waiting for the answer: a cost of 5 shows as -5. A pick
    // made with an advert leaves it alone.
    if (propertyList && propertyList->costType == ECostType::Magic && newAd != 1)
        if (const auto props = Reading::Window<UIStoryPropsWindow>()) props->SetPropLabel("MAGIC", -GetMagic());
    ShowLocalEditorHighlight();
    // The last value is 1 when a request went out and 0 when the pick stopped short of it, as with
    // too few diamonds.
    if (switchModule) TATools::SendChooseOption(pick.blockName, switchModule->lineNumber, option, pick.isSent ? 1 : 0);
    // Kept as a number, `BoughtBefore` as 5 for example, so reordering `ERoute` would change what
    // is noted.
    BookScriptParser_SelectBranchOption::zeroMode = static_cast<int>(route);
}

void BookScriptCmd_SelectBranchOption::GoNext(bool) {
    GoToNextCmd();
}

void BookScriptCmd_SelectBranchOption::GoToNextCmd() {
    const auto interpreter = InterpreterOf(*this);
    if (!interpreter) return;
    // A late answer, or a second hotspot, finds the block gone or picked from.
    if (switchModule && (interpreter->GetCurCmd().Get() != switchModule.Get() || switchModule->IsPicked())) return;
    interpreter->Continue();
    // A goto flag wins over the letter: the interpreter is then sent to the flag and
    // `SelectOption` is not called.
    if (gotoFlag.empty())
        interpreter->SelectOption(option);
    else
        interpreter->Goto(gotoFlag);
}

// How each kind offers itself

std::string BookScriptCmd_SelectBranchOption_Button::Format() const {
    std::string text = BookScriptCmd_SelectBranchOption::Format();
    if (propertyList) text += propertyList->ToString();
    return WithGoto(std::move(text), gotoFlag);
}

void BookScriptCmd_SelectBranchOption_Button::Begin() {
    BookScriptCmd_SelectBranchOption::Begin();
    if (!IsOffered()) return;
    // In a chat or a call the options reach their window through the phone steps, so the early
    // return keeps them out of the ordinary option window and skips the help below. A visible role
    // talk window outweighs an open phone window.
    const bool inPhone = !IsVisibleWindow(StoryWindow::RoleTalk) &&
                         (IsVisibleWindow(StoryWindow::PhoneText) || IsVisibleWindow(StoryWindow::PhoneTalk));
    if (inPhone) return;
    if (const auto window = Reading::Window<UIBookOptionWindow>())
        window->AddItem(std::static_pointer_cast<BookScriptCmd_SelectBranchOption>(shared_from_this()), GetHighCost());
    // With net messages off neither the offer nor the pop-up is raised.
    if (GetCost() >= 1 && IsNetMsgEnabled()) OfferPaidChoiceHelp();
}

std::string BookScriptCmd_SelectBranchOption_Avatar::Format() const {
    const auto row = BookContext::Current().configAvatarList.FindAvatar(roleName, avatarType, avatarName);
    // A missing row is logged, and the line is still written, with an empty name.
    if (!row) Log::Error("查找配置出错 " + roleName + "|" + EnumName(avatarType) + "|" + std::to_string(avatarName));
    std::string text = Engine::Format("{0}. {1} {2}*{3} ", Strings::ToUpper(option), avatarType,
                                      row ? row->avatarName : std::string(), faceExpress);
    if (propertyList) text += propertyList->ToString();
    return text;
}

void BookScriptCmd_SelectBranchOption_Avatar::Begin() {
    BookScriptCmd_SelectBranchOption::Begin();
    if (!IsOffered()) return;
    // Has to come before `AddItem` and `SaveEnableAvatar`, which both take the id as it stands by
    // then. The change stays on the command.
    if (useCurrentAvatar && BookReaderMgr::Get() && Reading::Roles().curRole()) avatarName = 0;
    if (const auto window = Reading::Window<UIBookSelectAvatarWindow>())
        window->AddItem(std::static_pointer_cast<BookScriptCmd_SelectBranchOption_Avatar>(shared_from_this()));
    // A mismatch between script and configuration is only logged; the option is offered all the
    // same, and `GetCost` goes on giving the script's price.
    if (GetCost() != cost)
        Log::Error("脚本和配置钻石数不匹配: {0}-{1},{2}", BookContext::Current().mBookName,
                   Reading::Reader().GetCurChapterIndex(), lineContent);
    // Saved when the avatar is offered, not when it is picked, so several options of one block can
    // each be saved.
    Reading::State().SaveEnableAvatar(avatarType, avatarName);
    if (GetCost() >= 1 && IsNetMsgEnabled()) OfferPaidChoiceHelp();
}

std::string BookScriptCmd_SelectBranchOption_Avatar::GetButtonMsg() const {
    // The text written in the script wins; the description fills in when it is empty or there is
    // no property list.
    const std::string message = propertyList ? propertyList->GetMessageProperty() : std::string();
    return message.empty() ? desc : message;
}

std::string BookScriptCmd_SelectBranchOption_Avatar::GetButtonContent() const {
    const std::string button = propertyList ? propertyList->GetButtonProperty() : std::string();
    return button.empty() ? desc : button;
}

int BookScriptCmd_SelectBranchOption_Avatar::GetButtonCost() const {
    // Unlike `GetCost`, this does not look at the cost type.
    return propertyList ? propertyList->GetCostProperty() : 0;
}

List<BookResListBuilder::Info> BookScriptCmd_SelectBranchOption_Avatar::FetchResInfos() {
    List<BookResListBuilder::Info> needs;
    const auto reader = BookReaderMgr::Get();
    if (!reader) return needs;
    const BookResLoader& resources = Reading::Resources();
    // A static role book needs the role resources of the chosen part and of the other parts that
    // the option carries. Any other book needs at most one closet resource, and only when the
    // avatar list has entries.
    if (reader->IsStaticRoleBook()) {
        for (std::string& name : resources.StaticRoleResName(roleName, avatarType, avatarName))
            needs.push_back(Reading::Need(EStoryResType::Role, std::move(name)));
        for (const auto& [part, id] : otherAvatars)
            for (std::string& name : resources.StaticRoleResName(roleName, part, id))
                needs.push_back(Reading::Need(EStoryResType::Role, std::move(name)));
    } else if (!BookContext::Current().configAvatarEnList.values().empty()) {
        // An empty name means that there is no resource to ask for, so no need is added.
        if (std::string closet = resources.ClosetResName(avatarType, avatarName); !closet.empty())
            needs.push_back(Reading::Need(EStoryResType::Closet, std::move(closet)));
    }
    return needs;
}

std::string BookScriptCmd_SelectBranchOption_Item::Format() const {
    return WithGoto(Engine::Format("{0}. {1} {2}", Strings::ToUpper(option), itemName, headMsg), gotoFlag);
}

void BookScriptCmd_SelectBranchOption_Item::Begin() {
    BookScriptCmd_SelectBranchOption::Begin();
    if (!IsOffered()) return;
    if (const auto window = Reading::Window<UIStorySelectItemWindow>())
        window->AddItem(std::static_pointer_cast<BookScriptCmd_SelectBranchOption>(shared_from_this()));
}

std::optional<BookResListBuilder::Info> BookScriptCmd_SelectBranchOption_Item::FetchResInfo() {
    // Asked for whether or not the option's condition holds, as nothing here checks it.
    return Reading::Need(EStoryResType::Item, Reading::Resources().ItemResName(itemName));
}

std::string BookScriptCmd_SelectBranchOption_ItemList::Format() const {
    return Engine::Format("{0}. {1}", Strings::ToUpper(option), headMsg);
}

void BookScriptCmd_SelectBranchOption_ItemList::Begin() {
    BookScriptCmd_SelectBranchOption::Begin();
    if (!IsOffered()) return;
    if (const auto window = Reading::Window<UIStorySelectItemWindow>())
        window->AddItem(std::static_pointer_cast<BookScriptCmd_SelectBranchOption>(shared_from_this()));
}

std::string BookScriptCmd_SelectBranchOption_Model::Format() const {
    std::string text = BookScriptCmd_SelectBranchOption::Format();
    if (propertyList) text += propertyList->ToString();
    return WithGoto(std::move(text), gotoFlag);
}

void BookScriptCmd_SelectBranchOption_Model::Begin() {
    BookScriptCmd_SelectBranchOption::Begin();
    if (!IsOffered()) return;
    if (const auto window = Reading::Window<UIStoryModelWindow>())
        window->SetProperty(std::static_pointer_cast<BookScriptCmd_SelectBranchOption>(shared_from_this()));
}

std::string BookScriptCmd_SelectBranchOption_Searching::Format() const {
    return WithGoto(Engine::Format("{0}. {1} {2}", Strings::ToUpper(option), itemName, headMsg), gotoFlag);
}

void BookScriptCmd_SelectBranchOption_Searching::Begin() {
    BookScriptCmd_SelectBranchOption::Begin();
    // A resume leaves the camera where the lines after the search put it.
    if (!IsOffered() || !IsNetMsgEnabled() || !BookReaderMgr::Get()) return;
    const auto self = std::static_pointer_cast<BookScriptCmd_SelectBranchOption_Searching>(shared_from_this());
    // The hotspot is added from the camera's callback, not here. The lambda holds a shared
    // pointer, so the option lives as long as the callback does.
    Reading::Cameras().MoveToSearchPos({this, [self] {
                                            if (const auto window = Reading::Window<UIStorySearchWindow>())
                                                window->AddItem(self);
                                        }});
}

void BookScriptCmd_SelectBranchOption_Searching::OnSelectThis(Action<> callBack, bool isCloth, bool isVideoChoice, bool,
                                                              bool, bool, int) {
    // The base call returns without a word when it ignores a pick, so the same question is asked
    // here first; otherwise a second tap would add the item again. It cannot move below the base
    // call, after which the block may take no more picks.
    if (!CanBePicked()) return;
    BookScriptCmd_SelectBranchOption::OnSelectThis(std::move(callBack), isCloth, isVideoChoice);
    if (const auto reader = BookReaderMgr::Get()) reader->AddItem(itemName, 1, "+");
}

std::string BookScriptCmd_SelectBranchOption_Condition::Format() const {
    // Without a property list there is no condition to print, so option "a" is written "A.
    // condition".
    if (!propertyList) return Engine::Format("{0}. condition", Strings::ToUpper(option));
    return Engine::Format("{0}. {1}", Strings::ToUpper(option), propertyList->ToString());
}

} // namespace Zandrel

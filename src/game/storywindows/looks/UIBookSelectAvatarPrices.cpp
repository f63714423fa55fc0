// What a look costs, and how the window shows it.

#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/reader/BookReaderMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/shop/GuildLogic.h"
#include "game/storywindows/BookBeingRead.h"
#include "game/storywindows/choices/UIOptionPropChange.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"

namespace Zandrel {
namespace {

constexpr char PaidFrame[] = "read_btn_fufei", FreeFrame[] = "read_btn_mianfei", DiamondIcon[] = "read_icon_xuanxiang1";
constexpr float PassIconScale = 0.7f;
constexpr Vec2 PricedLabelPlace{-92, 0}, PricedLabelSize{296, 70};

// Builds the key by which the book is asked about a paid option: the block's name, an underscore
// and the option in lower case. Block "Look" with option "Red" gives "Look_red"; without a block
// the key starts with the underscore.
std::string SignOf(const BookScriptCmd_SelectBranchOption& option) {
    const std::string block = option.switchModule ? option.switchModule->optionName() : "";
    return Concat(block, "_", Strings::ToLower(option.option));
}

} // namespace

// A payment can be known to the book in two ways, by the option's key or by the item id in its
// property list; either is enough. Options that cost less than 1 are not reported as paid.
bool UIBookSelectAvatarWindow::IsOptionPaid(const Option& option) const {
    const auto book = BookBeingRead();
    if (!book || option.GetCost() < 1) return false;
    if (book->IsPayOption(SignOf(option))) return true;
    const std::string id = option.propertyList ? option.propertyList->GetIdProperty() : "";
    return !id.empty() && book->IsBuyItem(id);
}

// Two callers depend on this answer: ShowPrice draws the VIP price beside the list price, and OnOK
// opens the VIP offer in place of the choice. A condition changed here therefore changes both what
// the button shows and what it does.
bool UIBookSelectAvatarWindow::IsShowVipPurchaseWindow() const {
    const auto book = BookBeingRead();
    const auto option = CurOption();
    if (!book || !option || IsChapterBoughtOut() || UserData().IsVip() || !book->IsFinish()) return false;
    if (option->GetCost() == 0) return false;
    if (!UIPaymentOptionAlertWindow::IsDue()) return false;
    return !IsOptionPaid(*option) && !book->HasChoiceDiscount();
}

void UIBookSelectAvatarWindow::SetItemPremium() {
    // A pass that was shown once must not be asked for after the price has changed.
    isUseLimitChoicePass = false;
    const auto option = CurOption();
    if (!option) return;
    const int cost = option->GetCost();
    // These nodes keep their state from the option shown before, and each branch below turns on
    // just what it needs. Without this reset an old price or discount badge would stay beside the
    // new one.
    for (const Ref<Node>& node : {imgVipFrame, imgChoiceDiscount, objPremiumEnd}) node->SetActive(false);
    for (const Ref<Label>& label : {textVipNum, textVipSrcNum}) label->SetActive(false);
    labComsume->SetActive(false);
    imgIcon->SetActive(false);
    if (cost < 1) {
        objPremium->SetActive(false);
        payFrame->SetActive(false);
        textLabel->SetActive(true);
        textPremiumLabel->SetActive(false);
        frame->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(FreeFrame, EAtlasType::Game));
        return;
    }
    textLabel->SetActive(false);
    textPremiumLabel->SetActive(true);
    objPremium->SetActive(true);
    if (IsChapterBoughtOut()) {
        payFrame->SetActive(false);
        frame->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(FreeFrame, EAtlasType::Game));
        // Without a price to draw, the premium label goes to the centre with the plain label's
        // size. The priced case further down sets its own place and size again, since both use the
        // same node.
        textPremiumLabel->GetNode()->SetAnchoredPosition({0, 0});
        textPremiumLabel->GetNode()->SetSize(textLabel->GetNode()->Size());
        return;
    }
    payFrame->SetActive(!mNamingMode);
    frame->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(PaidFrame, EAtlasType::Game));
    textPremiumLabel->GetNode()->SetAnchoredPosition(PricedLabelPlace);
    textPremiumLabel->GetNode()->SetSize(PricedLabelSize);
    ShowPrice(*option, cost);
}

// Picks one way of paying in a fixed order: a pass ticket, then free guild time, then diamonds.
// For diamonds the VIP offer price comes before the book's own choice discount, that one before
// the VIP discount, and the plain list price is the last resort.
void UIBookSelectAvatarWindow::ShowPrice(const Option& option, int cost) {
    const auto book = BookBeingRead();
    // Both prices start at the option's own cost, which is what gets drawn when no book is being
    // read.
    int listPrice = cost, finalPrice = cost;
    if (book) BookData().GetItemPrice(book->m_iId, listPrice, finalPrice, 0);
    const bool paid = IsOptionPaid(option);
    const DataCenterProp& props = PropData();
    if (DataCenterProp::IsUseProp() && (props.HasChoicePassTicket() || props.HasClothPassTicket())) {
        ShowPassPrice();
    } else if (LogicMgr::Get()->m_guildLogic->HasFreeVipPcTime()) {
        objPremium->SetActive(false);
        payFrame->SetActive(false);
    } else {
        ShowPriceIcon(DiamondIcon, false);
        if (IsShowVipPurchaseWindow()) {
            ShowDiscount(DataCenterBook::GetFinalCost(DataCenterBook::VipDiscount, finalPrice), listPrice, false);
        } else if (book && book->HasChoiceDiscount() && book->isFinishEn() && !paid) {
            ShowDiscount(finalPrice, listPrice, true);
        } else if (!paid && BookData().IsVipDis()) {
            ShowDiscount(finalPrice, listPrice, false);
        } else {
            labComsume->SetActive(true);
            labComsume->SetText("{0}", listPrice);
        }
    }
    objPremiumEnd->SetActive(paid);
}

// A cloth pass is taken before a choice pass, and the price is one ticket either way. Just the
// choice pass branch can set `isUseLimitChoicePass`, which OnOK reads later to notice that the
// limited pass shown here is gone.
void UIBookSelectAvatarWindow::ShowPassPrice() {
    const DataCenterProp& props = PropData();
    std::string icon;
    if (props.HasClothPassTicket()) {
        const auto row = Config::Get()->prop->GetPropByPropType(EPropId::ClothPass);
        icon = row ? row->icon : "";
    } else {
        const auto row = Config::Get()->prop->GetPropByPropType(EPropId::ChoicePass);
        icon = row ? row->icon : "";
        isUseLimitChoicePass = props.HasLimitTimeChoicePass();
        if (isUseLimitChoicePass) icon += "_limit";
    }
    ShowPriceIcon(icon, true);
    labComsume->SetActive(true);
    labComsume->SetText("1");
}

// Pass icons come from the lobby atlas and are drawn at 0.7, the diamond from the game atlas at
// full size. The scale is written in both cases because one image serves both, and the native size
// is taken after the sprite is set.
void UIBookSelectAvatarWindow::ShowPriceIcon(const std::string& sprite, bool pass) {
    imgIcon->SetActive(true);
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(sprite, pass ? EAtlasType::Lobby : EAtlasType::Game));
    imgIcon->SetNativeSize();
    imgIcon->GetNode()->SetLocalScale(pass ? PassIconScale : 1);
}

void UIBookSelectAvatarWindow::ShowDiscount(int shown, int list, bool dayPass) {
    (dayPass ? imgChoiceDiscount : imgVipFrame)->SetActive(true);
    textVipNum->SetActive(true);
    textVipSrcNum->SetActive(true);
    textVipNum->SetText("{0}", shown);
    textVipSrcNum->SetText("{0}", list);
}

// The switch for passes appears when a pass could pay for the current option, so not for free
// options, bought-out chapters or naming mode. Its callback redraws the price after a change.
void UIBookSelectAvatarWindow::SetPropUse() {
    const auto option = CurOption();
    const bool show = option && !IsChapterBoughtOut() && !mNamingMode &&
                      (PropData().HasChoicePassTicket() || PropData().HasClothPassTicket()) && option->GetCost() >= 1;
    uiOptionPropChange->SetActive(show);
    if (show) uiOptionPropChange->Init(true, {this, &UIBookSelectAvatarWindow::PropChangeCallBack});
}

void UIBookSelectAvatarWindow::RefreshInfo() {
    SyncInfo();
}

void UIBookSelectAvatarWindow::RefreshOptions() {
    // This is handed to the VIP offer as a callback, and the list may have been emptied by a
    // closing window before it runs.
    if (!mItems.empty()) SetItemPremium();
}

void UIBookSelectAvatarWindow::BuyPropCallBack() {
    // SetPropUse has to run before PropChangeCallBack: it decides whether the pass switch is
    // active, and the callback plays the switch's animation only when it is.
    SetBoardHeight();
    SetPropUse();
    PropChangeCallBack();
}

void UIBookSelectAvatarWindow::PropChangeCallBack() {
    SetItemPremium();
    payFrame->RefreshDiamondLabel(true);
    if (uiOptionPropChange->IsActiveSelf()) uiOptionPropChange->PlayAnim();
}

void UIBookSelectAvatarWindow::SetDiamondNumber(int64_t diamonds) {
    labDiamondNumber->SetText("{0}", diamonds);
    payFrame->RefreshDiamondLabel(true);
}

void UIBookSelectAvatarWindow::RedrawBalances() {
    SetDiamondNumber(UserData().GetDiamond());
}

std::string UIBookSelectAvatarWindow::GetPayItemId() const {
    const auto option = CurOption();
    const auto reader = BookReaderMgr::Get();
    if (!option || !reader) return "";
    const auto row = reader->configAvatarList.FindAvatar(option->roleName, option->avatarType, option->avatarName);
    return row ? row->avatarName : "";
}

} // namespace Zandrel

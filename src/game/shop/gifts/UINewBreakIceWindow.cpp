/*
 * Offers up to three cards picked by the player's country and layer, and leads to the shop when
 * closed without a purchase. ShowWindow sorts the cards and selects the first; a click on another
 * travels through its select action to OnSelect, which redraws the cards and remembers the one to
 * buy. The buy button only sends the ids of the offer and the product, and RefreshAfterBuy is the
 * entry for a purchase that succeeded. The bought flag decides whether Hide opens the shop.
 */
#include "game/shop/gifts/UINewBreakIceWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/offers/ConfigBreakIce.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/UIShopWindow.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

// First part of the reward string built after a purchase: 5 passes give "102,5".
constexpr int ChoicePass = 102;
constexpr int ShownCards = 3;
constexpr float UnselectedScale = 0.7f, FirstLookAlpha = 0.8f;

} // namespace

REGISTER_COMPONENT(BreakIceItem)
REGISTER_COMPONENT(UINewBreakIceWindow)

// A card

void BreakIceItem::OnCreated() {
    // The card's root node gets a button if the layout gave it none.
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &BreakIceItem::OnClick);
}

void BreakIceItem::Refresh(const Shared<IceItem>& item, Action<Ref<BreakIceItem>> select) {
    config = item;
    selectAction = std::move(select);
    numText->SetText("{0}", item->rewardNum);
    numTextOutline->SetText("{0}", item->rewardNum);
    discountText->SetText("{0}%", item->discount);
    // A discount of 0 hides both the badge and its text.
    discountGo->SetActive(item->discount != 0);
    discountText->OwnNode().SetActive(item->discount != 0);
    // Cards start unselected; the window selects one after all are filled.
    RefreshSelect(false);
    // Without a product row the price part is empty and only the wording appears.
    const auto gift = Config::Get()->gift_config->GetGiftConfigById(item->payId);
    // The placeholder is emptied because the price goes in front of the wording, in a size of its
    // own.
    const std::string each = Strings::Replace(Text("^text_save_each"), "{0}", "");
    // The price of one pass, a little larger than the wording after it.
    priceText->SetText("<size=40>{0}</size><size=38>{1}</size>",
                       gift ? gift->GetShowPricePer(item->rewardNum) : std::string(), each);
}

void BreakIceItem::RefreshSelect(bool selected) {
    isSelect = selected;
    const auto sprite =
        UIAtlasMgr::Get()->GetSpriteByName(selected ? "special_img_di1" : "special_img_di2", EAtlasType::Lobby);
    if (sprite) bgImg->SetSprite(sprite);
    chooseArrow->SetActive(selected);
    bgLight->SetActive(selected);
    OwnNode().SetLocalScale(selected ? 1 : UnselectedScale);
}

void BreakIceItem::OnClick() {
    // The selected card ignores clicks, so clicking the preselected one does not reach OnSelect
    // and the button keeps its first-look alpha.
    if (!isSelect && selectAction) selectAction(Ref<BreakIceItem>(this));
}

// The window

void UINewBreakIceWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UINewBreakIceWindow::OnClickBuy);
}

void UINewBreakIceWindow::ShowWindow(Action<> back) {
    CompletePendingHide();
    backCallBack = std::move(back);
    // The window can be shown again, and a flag left from an earlier purchase would keep Hide from
    // opening the shop.
    bought = false;
    const DataCenterUser& user = UserData();
    const auto row = Config::Get()->new_break_ice->FindLayerConfig(user.m_RegCountry, user.m_UserLayer);
    List<Shared<IceItem>> cards;
    // Empty entries are dropped here, as the sort below reads each card's discount.
    if (row)
        for (const auto& card : row->GetIceItemList())
            if (card) cards.push_back(card);
    if (cards.empty()) {
        // Nothing to offer: the shop instead.
        Show();
        // With bought false, Hide opens the shop unless it is already visible, and hands it the
        // back callback.
        return Hide();
    }
    iceId = row->id;
    for (const Ref<BreakIceItem>& item : itemList) item->OwnNode().SetActive(false);
    // Largest discount first, with the table's order kept among equals: 10, 30, 30, 20 shows 30,
    // 30, 20 and leaves out the 10.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a->discount > b->discount; });
    for (int i = 0; i < cards.Count() && i < ShownCards && i < itemList.Count(); ++i) {
        itemList[i]->Refresh(cards[i], {this, &UINewBreakIceWindow::OnSelect});
        itemList[i]->OwnNode().SetActive(true);
    }
    // The first card has the largest discount; the layout must supply at least one. OnSelect
    // raises the alpha to 1, so the first-look value has to be set after it.
    OnSelect(itemList[0]);
    // The first look invites a choice; choosing another card brings the button up fully.
    btnOpacityGroup->SetAlpha(FirstLookAlpha);
    Show();
}

void UINewBreakIceWindow::OnSelect(Ref<BreakIceItem> item) {
    // Redraws all cards, so the one selected before is released in the same pass.
    for (const Ref<BreakIceItem>& card : itemList) card->RefreshSelect(card.Get() == item.Get());
    curIceItem = item;
    btnOpacityGroup->SetAlpha(1);
}

void UINewBreakIceWindow::OnClickBuy() {
    if (!curIceItem || !curIceItem->GetConfig()) return;
    // Nothing is paid or hidden here; the window stays open.
    HttpMsgReq::SetUserBreakIceInfo(iceId, curIceItem->GetConfig()->payId);
}

void UINewBreakIceWindow::RefreshAfterBuy() {
    const int passes = curIceItem && curIceItem->GetConfig() ? curIceItem->GetConfig()->rewardNum : 0;
    // The callback is static and has no owner, so it still works after this window has hidden.
    if (const auto reward = UI::Get()->GetWindow<UICongratulationsWindow>())
        reward->ShowWindow(Concat(ChoicePass, ",", passes), 0, {Owner::None(), &UINewBreakIceWindow::OnRewardClosed},
                           EAwardReasonType::NORMAL, false);
    // Has to come before Hide, which would otherwise open the shop and give it the back callback
    // that is run below.
    bought = true;
    Hide();
    const Action<> back = std::exchange(backCallBack, nullptr);
    if (back) back();
}

void UINewBreakIceWindow::OnRewardClosed() {
    if (!UI::Get()) return;
    // The avatar window is refreshed only while visible, the option window whenever it is found.
    if (const auto avatars = UI::Get()->FindVisibleWindow<UIBookSelectAvatarWindow>()) {
        avatars->SetDiamondNumber(UserData().GetDiamond());
        avatars->BuyPropCallBack();
    }
    if (const auto options = UI::Get()->FindWindow<UIBookOptionWindow>()) {
        options->SetShopIcon();
        options->SetCostGo();
    }
}

void UINewBreakIceWindow::Hide() {
    UIPopupWindow::Hide();
    if (bought || !UI::Get() || UI::Get()->IsWindowVisible<UIShopWindow>()) return;
    // The back callback moves to the shop, and this window no longer holds it.
    if (const auto shop = UI::Get()->GetWindow<UIShopWindow>())
        shop->ShowWindow(std::exchange(backCallBack, nullptr), EVipSourceType::Normal);
}

} // namespace Zandrel

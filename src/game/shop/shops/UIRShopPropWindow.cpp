/*
 * Lets the player pick a quantity of one shop row, prices it and sends the exchange. `ShowWindow`
 * keeps the row and its config, fills the texts, then `RefreshShow` works out the highest count,
 * which the arrow and max buttons stay within and `RedrawCount` displays. A claim only sends the
 * request; `HandleRmoneyShopExchange` books the result later and closes this window or the gift
 * window, whichever exists. Once a second, `OnFrame` refreshes the time left and closes a row
 * whose window has passed.
 */
#include "game/shop/shops/UIRShopPropWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/events/CountedText.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/shops/UIRShopGiftWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

/// The time left reads as a clock within this many days.
constexpr int RemainTimeClockDays = 3;
constexpr int ShowVipBuy = 1;
// The result `OnBuyVipCB` waits for; any other value leaves this window as it is.
constexpr int VipBought = 1;

// The R coins go and the count rises only once the service has answered.
void HandleRmoneyShopExchange(const RmoneyShopExchangeResDef& res, const RmoneyShopExchangeReqDef& req) {
    // A refused exchange changes nothing, and the window stays open for another try.
    if (res.code != HttpResultCode::SUCCESS) return;
    // `req.price` is the total, not the unit price: three at 20 each are sent as 60, and 60 is
    // taken off here. Both records are updated before the UI check, so they stay right even when
    // no UI exists to show the reward.
    UserData().AddRMoney(-req.price);
    UserData().AddRExchangeCount(req.itemId, req.exchangeCount);
    if (!UI::Get()) return;
    if (const auto window = UI::Get()->FindWindow<UIRShopPropWindow>()) window->Hide();
    if (const auto window = UI::Get()->FindWindow<UIRShopGiftWindow>()) window->Hide();
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(res.awardStr, res._pt);
}
REPLY_HANDLER(HANDLE_RMONEY_SHOP_EXCHANGE, HandleRmoneyShopExchange)

} // namespace

REGISTER_COMPONENT(UIRShopPropWindow)

void UIRShopPropWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnLeft->onClick.Add(this, &UIRShopPropWindow::OnClickLeft);
    btnRight->onClick.Add(this, &UIRShopPropWindow::OnClickRight);
    btnMax->onClick.Add(this, &UIRShopPropWindow::OnClickMax);
    btnClaim->onClick.Add(this, &UIRShopPropWindow::OnClickClaim);
    btnVipClaim->onClick.Add(this, &UIRShopPropWindow::OnClickVipClaim);
    // The arrows have both click and hold listeners. Both ways end in `OnClickLeft` or
    // `OnClickRight`, so the limits on the count live in one place.
    ArrowHold::Listen(btnLeft, {this, &UIRShopPropWindow::OnClickLeftDown},
                      {this, &UIRShopPropWindow::OnClickLeftDowning}, {this, &UIRShopPropWindow::OnClickLeftUp});
    ArrowHold::Listen(btnRight, {this, &UIRShopPropWindow::OnClickRightDown},
                      {this, &UIRShopPropWindow::OnClickRightDowning}, {this, &UIRShopPropWindow::OnClickRightUp});
}

void UIRShopPropWindow::ShowWindow(const Ref<UIRShopItem_New>& item, const Shared<ConfigRMoneyShop>& config) {
    m_item = item;
    m_config = config;
    // Drops a hold left from an earlier showing, so that it can't go on changing the count of the
    // new row.
    m_hold.Release();
    // `awardStr` is split as prop id, count and an optional limit note: "12,5" gives prop 12 and
    // count 5. An unreadable id becomes 0, and an absent or unreadable count becomes 1.
    const List<std::string> award = Strings::Split(config->awardStr, ',');
    const int propId = Numbers::ParseInt(award.front()).value_or(0);
    const int count = award.HasIndex(1) ? Numbers::ParseInt(award[1]).value_or(1) : 1;
    imgIcon->RefreshShow(propId);
    Show();
    txtItemName->SetText(config->itemName);
    ShowNote(propId, count);
    const std::string limit = item->GetCountLimitStr();
    txtLimit->OwnNode().SetActive(item->IsLimited());
    txtLimit->SetLiteralText(limit.empty() ? "" : Concat(Text("^text_limited1"), ": ", limit));
    // Comes after the count limit is written, because a row with an end time shows its time left
    // in the same label instead.
    RefreshRemainTime();
    RefreshLimitNote(award);
    RefreshShow();
}

// A prop of the prop table says what it is and how it is used; the currencies only say how many.
void UIRShopPropWindow::ShowNote(int propId, int count) {
    const auto prop = Config::Get()->prop->GetPropByPropType(propId);
    panelNote->SetActive(prop != nullptr);
    if (prop) {
        const std::string name = prop->GetPropName();
        txtPropCount->SetLiteralText(Concat(count, " ", name));
        txtItemDesc->SetLiteralText(Concat(Text("^text_bag_rule"), "\n", prop->GetPropDes(), "\n\n",
                                           Text("^text_bag_usage"), "\n", prop->GetPropUsage()));
        return;
    }
    // These two take their name from a text key built with the id, and `CountedKey` chooses
    // between the plain and the "_complex" key by count. Any other id outside the prop table shows
    // the bare number.
    if (propId == int(EPropId::Diamond) || propId == int(EPropId::Ticket)) {
        const std::string name = Concat("^text_prop_name", propId);
        return txtPropCount->SetLiteralText(Concat(count, " ", Text(CountedKey(name, name + "_complex", count))));
    }
    txtPropCount->SetLiteralText(Concat(count));
}

// The third part of the award fills the note. When it is absent or empty the label is hidden, so a
// note from the row shown before doesn't linger.
void UIRShopPropWindow::RefreshLimitNote(const List<std::string>& award) {
    const bool note = award.HasIndex(2) && !award[2].empty();
    txtLimitProp->OwnNode().SetActive(note);
    if (note) txtLimitProp->SetText("^text_rshop_limit", award[2]);
}

void UIRShopPropWindow::RefreshShow() {
    // The floor of 1 keeps the division below from dividing by zero. With 5 left, 70 R coins and a
    // price of 20, 70 / 20 gives 3, so the highest count is 3.
    const int price = std::max(1, m_config->rmoneyPrice);
    m_maxCount = std::min(m_item->GetRemainCount(), UserData().GetRMoney() / price);
    // Starts at 1, or at 0 when nothing can be taken. The claim button and `panelNotEnough` swap
    // on the same test, so exactly one of them is active.
    m_currentCount = m_maxCount > 0 ? 1 : 0;
    panelNotEnough->SetActive(m_maxCount < 1);
    btnClaim->SetActive(m_maxCount >= 1);
    txtNotEnough->SetLiteralText(Strings::TrimEnd(Text("^text_not_enough_r")));
    RefreshVipOffer();
    RedrawCount();
}

// Needs both a VIP price above 0 and a row of exchange type 1; `ShowWindow` decides this anew for
// each row.
void UIRShopPropWindow::RefreshVipOffer() {
    constexpr int ForEveryone = 1;
    const bool offered = m_config->vipMoneyPrice > 0 && m_config->exchangeType == ForEveryone;
    btnVipClaim->SetActive(offered);
    if (offered) txtVipPrice->SetLiteralText(Concat(m_config->vipMoneyPrice));
}

void UIRShopPropWindow::RedrawCount() {
    txtBuyCount->SetLiteralText(Concat(m_currentCount, "/", m_maxCount));
    // At count 0 this still shows the price of one, so the player sees what is needed. Widening to
    // 64 bits before the multiplication keeps a large total from overflowing in the label.
    const std::string price = Concat(int64_t{m_config->rmoneyPrice} * std::max(1, m_currentCount));
    txtPrice->SetLiteralText(price);
    txtNotPrice->SetLiteralText(price);
}

void UIRShopPropWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaSecondTime += Time::Delta();
    if (m_fDeltaSecondTime < 1) return;
    m_fDeltaSecondTime = 0;
    RefreshRemainTime();
}

// An end time of 0 means no time window, and `OnFrame` may run before a row has been set; both
// leave the label alone.
void UIRShopPropWindow::RefreshRemainTime() {
    if (!m_item || m_item->GetEndTime() == 0) return;
    if (!m_item->IsInTimeWindow()) return Hide();
    const std::string left =
        UtilString::GetRemainTimeStr(m_item->GetEndTime(), RemainTimeClockDays, EMulTextType::FirstUpper);
    // Writes only a changed text, since the same string often comes back from one second to the
    // next.
    if (left != txtLimit->Text()) txtLimit->SetLiteralText(left);
}

// Stops at 1, and a count of 0 stays 0, so the arrow can't make an unaffordable row claimable.
void UIRShopPropWindow::OnClickLeft() {
    if (m_currentCount > 1) --m_currentCount;
    RedrawCount();
}

void UIRShopPropWindow::OnClickRight() {
    if (m_currentCount < m_maxCount) ++m_currentCount;
    RedrawCount();
}

// With nothing affordable the highest count is 0, so this leaves the count at 0.
void UIRShopPropWindow::OnClickMax() {
    m_currentCount = m_maxCount;
    RedrawCount();
}

void UIRShopPropWindow::OnClickLeftDown() {
    m_hold.Press();
}

// Passes the click method as the step, so each repeat obeys the same limit and redraws the count.
void UIRShopPropWindow::OnClickLeftDowning() {
    m_hold.Holding({this, &UIRShopPropWindow::OnClickLeft});
}

void UIRShopPropWindow::OnClickLeftUp() {
    m_hold.Release();
}

void UIRShopPropWindow::OnClickRightDown() {
    m_hold.Press();
}

void UIRShopPropWindow::OnClickRightDowning() {
    m_hold.Holding({this, &UIRShopPropWindow::OnClickRight});
}

void UIRShopPropWindow::OnClickRightUp() {
    m_hold.Release();
}

void UIRShopPropWindow::OnClickClaim() {
    // Refuses a count of 0 or one above the limit. Nothing is deducted here: the coins and the
    // exchange count wait for `HandleRmoneyShopExchange`.
    if (m_currentCount < 1 || m_currentCount > m_maxCount) return;
    // Bought before an answer lost on the way back: it goes once more for the service's first answer.
    SendAgainWhenLost(
        HttpMsgReq::SendRmoneyShopExchangeReq(m_config->itemId, m_currentCount, m_currentCount * m_config->rmoneyPrice),
        HttpMsgId::HANDLE_RMONEY_SHOP_EXCHANGE);
}

void UIRShopPropWindow::OnClickVipClaim() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(ShowVipBuy, {this, &UIRShopPropWindow::OnBuyVipCB}, true,
                                                   EVipSourceType::RShop);
}

// A new VIP sees the VIP rows open, and the list for everyone goes.
void UIRShopPropWindow::OnBuyVipCB(int result) {
    // The shop is refreshed only if it is open and visible, after this window has gone.
    if (result != VipBought) return;
    Hide();
    if (const auto shop = UI::Get()->FindWindow<UIRShopWindow>(); shop && shop->IsVisible()) shop->RefreshUI();
}

void UIRShopPropWindow::OnClickClose() {
    Hide();
}

} // namespace Zandrel

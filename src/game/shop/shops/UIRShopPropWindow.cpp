#include "game/shop/shops/UIRShopPropWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/shops/UIRShopGiftWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

// The R coins go and the count rises only once the service has answered.
void HandleExchange(const RmoneyShopExchangeResDef& res, const RmoneyShopExchangeReqDef& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    UserData().AddRMoney(-req.price);
    UserData().AddRExchangeCount(req.itemId, req.exchangeCount);
    if (!UI::Get()) return;
    if (const auto window = UI::Get()->FindWindow<UIRShopPropWindow>()) window->Hide();
    if (const auto window = UI::Get()->FindWindow<UIRShopGiftWindow>()) window->Hide();
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(res.awardStr, res._pt);
}
REPLY_HANDLER(HANDLE_RMONEY_SHOP_EXCHANGE, HandleExchange)

} // namespace

REGISTER_COMPONENT(UIRShopPropWindow)

void UIRShopPropWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnLeft->onClick.Add(this, &UIRShopPropWindow::OnClickLeft);
    btnRight->onClick.Add(this, &UIRShopPropWindow::OnClickRight);
    btnMax->onClick.Add(this, &UIRShopPropWindow::OnClickMax);
    btnClaim->onClick.Add(this, &UIRShopPropWindow::OnClickClaim);
}

void UIRShopPropWindow::ShowWindow(const Ref<UIRShopItem_New>& item, const Shared<ConfigRMoneyShop>& config) {
    m_item = item;
    m_config = config;
    const List<std::string> award = Strings::Split(config->awardStr, ',');
    const int propId = Numbers::ParseInt(award.front()).value_or(0);
    imgIcon->SetSprite(RowIcon(propId));
    Show();
    txtItemName->SetText(config->itemName);
    txtPropCount->SetLiteralText(Concat("×", award.HasIndex(1) ? award[1] : "1"));
    const std::string limit = item->GetCountLimitStr();
    txtLimit->OwnNode().SetActive(!limit.empty());
    if (!limit.empty()) txtLimit->SetLiteralText(Concat(Text("^text_limited1"), ": ", limit));
    RefreshShow();
}

void UIRShopPropWindow::RefreshShow() {
    const int price = std::max(1, m_config->rmoneyPrice);
    m_maxCount = std::min(m_item->GetRemainCount(), UserData().GetRMoney() / price);
    m_currentCount = m_maxCount > 0 ? 1 : 0;
    panelNotEnough->SetActive(m_maxCount < 1);
    btnClaim->SetActive(m_maxCount >= 1);
    txtNotEnough->SetText("^text_not_enough_r");
    RedrawCount();
}

void UIRShopPropWindow::RedrawCount() {
    txtBuyCount->SetLiteralText(Concat(m_currentCount, "/", m_maxCount));
    txtPrice->SetLiteralText(Concat(m_config->rmoneyPrice * std::max(1, m_currentCount)));
}

void UIRShopPropWindow::OnClickLeft() {
    if (m_currentCount > 1) --m_currentCount;
    RedrawCount();
}

void UIRShopPropWindow::OnClickRight() {
    if (m_currentCount < m_maxCount) ++m_currentCount;
    RedrawCount();
}

void UIRShopPropWindow::OnClickMax() {
    m_currentCount = m_maxCount;
    RedrawCount();
}

void UIRShopPropWindow::OnClickClaim() {
    if (m_currentCount < 1 || m_currentCount > m_maxCount) return;
    HttpMsgReq::SendRmoneyShopExchangeReq(m_config->itemId, m_currentCount, m_currentCount * m_config->rmoneyPrice);
}

} // namespace Zandrel

/*
 * Lets the player pick a number of diamonds and trades them for R coins through the service. Show
 * takes the rate, works out the upper bound and resets the count; the arrows and the max button
 * then move m_curDCount, and RedrawCount writes both labels from it. The exchange button only
 * sends the request. The diamonds are taken in the reply handler, which also hides the window and
 * opens the reward window.
 */
#include "game/shop/shops/UIRShopExchangeWindow.h"

#include <limits>

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/events/CountedText.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int RCoin = 3;

void HandleExchangeDiamondRes(const DiamondExchangeRes& res, const DiamondExchangeReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // The price comes from the request, so a count changed in the window since then does not alter
    // what is taken.
    UserData().AddDiamond(-req.price);
    // Without a UI the coins are added here; otherwise this handler passes them to the reward
    // window and adds nothing itself.
    if (!UI::Get()) return UserData().AddRMoney(res.awardNum);
    if (const auto window = UI::Get()->FindWindow<UIRShopExchangeWindow>()) window->Hide();
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(RCoin, res.awardNum, res._pt);
}
REPLY_HANDLER(HANDLE_DIAMOND_EXCHANGE, HandleExchangeDiamondRes)

} // namespace

REGISTER_COMPONENT(UIRShopExchangeWindow)

void UIRShopExchangeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnLeft->onClick.Add(this, &UIRShopExchangeWindow::OnClickLeft);
    btnRight->onClick.Add(this, &UIRShopExchangeWindow::OnClickRight);
    btnMax->onClick.Add(this, &UIRShopExchangeWindow::OnClickMax);
    btnClaim->onClick.Add(this, &UIRShopExchangeWindow::OnClickExchange);
    // A short tap steps through onClick alone; these handlers add the repeats while an arrow stays
    // down. Both arrows share m_hold, so the release of either one ends the repeats.
    ArrowHold::Listen(btnLeft, {this, &UIRShopExchangeWindow::OnClickLeftDown},
                      {this, &UIRShopExchangeWindow::OnClickLeftDowning},
                      {this, &UIRShopExchangeWindow::OnClickLeftUp});
    ArrowHold::Listen(btnRight, {this, &UIRShopExchangeWindow::OnClickRightDown},
                      {this, &UIRShopExchangeWindow::OnClickRightDowning},
                      {this, &UIRShopExchangeWindow::OnClickRightUp});
}

void UIRShopExchangeWindow::Show() {
    UIPopupWindow::Show();
    m_exchangeRate = LogicMgr::Get()->m_ShopLogic->DiamondExchangeRCoinRate;
    // One diamond, and as many coins as the rate names: "1 Diamond = 1 R coin" as much as "= 50 R coins".
    txtTip->SetLiteralText(Format("1 {} = {} {}", Text("^text_prop_name1"), m_exchangeRate,
                                  CountedText("^text_rcoin", m_exchangeRate, {})));
    // The R coins of one exchange must fit in a count, or the request would name a different number.
    m_maxCount = std::min(UserData().GetDiamond(), std::numeric_limits<int>::max() / std::max(m_exchangeRate, 1));
    // The count starts at 1 even without diamonds, so the labels still show what one diamond
    // gives; m_maxCount is 0 then, and that hides the claim button.
    m_curDCount = 1;
    // A hold left over from an earlier showing must not go on repeating.
    m_hold.Release();
    RedrawCount();
    const bool enough = m_maxCount >= 1;
    objNotEnough->SetActive(!enough);
    btnClaim->SetActive(enough);
    if (!enough) txtNotEnough->SetLiteralText(Strings::TrimEnd(Text("^text_not_enough_r")));
}

void UIRShopExchangeWindow::RedrawCount() {
    txtBuyCount->SetLiteralText(Concat(int64_t{m_curDCount} * m_exchangeRate));
    txtPrice->SetLiteralText(Concat(m_curDCount));
}

void UIRShopExchangeWindow::OnClickLeft() {
    if (m_curDCount > 1) --m_curDCount;
    RedrawCount();
}

void UIRShopExchangeWindow::OnClickRight() {
    if (m_curDCount < m_maxCount) ++m_curDCount;
    RedrawCount();
}

void UIRShopExchangeWindow::OnClickMax() {
    // Without diamonds m_maxCount is 0, and the count stays at 1.
    m_curDCount = std::max(m_maxCount, 1);
    RedrawCount();
}

void UIRShopExchangeWindow::OnClickLeftDown() {
    m_hold.Press();
}

void UIRShopExchangeWindow::OnClickLeftDowning() {
    m_hold.Holding({this, &UIRShopExchangeWindow::OnClickLeft});
}

void UIRShopExchangeWindow::OnClickLeftUp() {
    m_hold.Release();
}

void UIRShopExchangeWindow::OnClickRightDown() {
    m_hold.Press();
}

void UIRShopExchangeWindow::OnClickRightDowning() {
    m_hold.Holding({this, &UIRShopExchangeWindow::OnClickRight});
}

void UIRShopExchangeWindow::OnClickRightUp() {
    m_hold.Release();
}

// The diamonds go only once the service has answered; a player who spent them elsewhere meanwhile sends nothing.
void UIRShopExchangeWindow::OnClickExchange() {
    // The balance is read again, as it may have dropped since Show set m_maxCount. The m_maxCount
    // test also keeps the int product below from overflowing: at a rate of 50 the bound is at most
    // 42949672. Three diamonds at that rate send 150 and 3.
    if (m_curDCount < 1 || m_curDCount > UserData().GetDiamond() || m_curDCount > m_maxCount) return;
    // Exchanged before an answer lost on the way back: it goes once more for the service's first answer.
    SendAgainWhenLost(HttpMsgReq::SendDiamondExchange(m_curDCount * m_exchangeRate, m_curDCount),
                      HttpMsgId::HANDLE_DIAMOND_EXCHANGE);
}

void UIRShopExchangeWindow::OnClickClose() {
    Hide();
}

} // namespace Zandrel

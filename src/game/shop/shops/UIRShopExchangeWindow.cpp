#include "game/shop/shops/UIRShopExchangeWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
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

int Rate() {
    return LogicMgr::Get()->m_ShopLogic->DiamondExchangeRCoinRate;
}

void HandleExchangeDiamondRes(const DiamondExchangeRes& res, const DiamondExchangeReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    UserData().AddDiamond(-req.price);
    if (!UI::Get()) return UserData().AddRMoney(res.awardNum);
    if (const auto window = UI::Get()->FindWindow<UIRShopExchangeWindow>()) window->Hide();
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(RCoin, res.awardNum, res._pt);
}
REPLY_HANDLER(HANDLE_DIAMOND_EXCHANGE, HandleExchangeDiamondRes)

} // namespace

REGISTER_COMPONENT(UIRShopExchangeWindow)

void UIRShopExchangeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnLess->onClick.Add(this, &UIRShopExchangeWindow::OnClickLess);
    btnMore->onClick.Add(this, &UIRShopExchangeWindow::OnClickMore);
    btnConfirm->onClick.Add(this, &UIRShopExchangeWindow::OnClickConfirm);
}

void UIRShopExchangeWindow::Show() {
    UIPopupWindow::Show();
    m_diamonds = 1;
    txtRate->SetText("^text_rshop_rate", Rate());
    Redraw();
}

void UIRShopExchangeWindow::Redraw() {
    txtDiamond->SetLiteralText(Concat(m_diamonds));
    txtRCoin->SetLiteralText(Concat(int64_t{m_diamonds} * Rate()));
    btnConfirm->SetInteractable(m_diamonds >= 1 && m_diamonds <= UserData().GetDiamond());
}

void UIRShopExchangeWindow::OnClickLess() {
    if (m_diamonds > 1) --m_diamonds;
    Redraw();
}

void UIRShopExchangeWindow::OnClickMore() {
    if (m_diamonds < UserData().GetDiamond()) ++m_diamonds;
    Redraw();
}

void UIRShopExchangeWindow::OnClickConfirm() {
    if (m_diamonds < 1 || m_diamonds > UserData().GetDiamond()) return;
    HttpMsgReq::SendDiamondExchange(m_diamonds * Rate(), m_diamonds);
}

} // namespace Zandrel

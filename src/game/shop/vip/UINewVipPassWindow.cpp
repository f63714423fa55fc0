#include "game/shop/vip/UINewVipPassWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/BillingController.h"
#include "game/shop/ShopLogic.h"

namespace Zandrel {
namespace {

std::string PriceOf(int payId) {
    const auto row = Config::Get()->infull_config->GetInfullConfigById(payId);
    return row ? row->GetShowPrice() : "";
}

} // namespace

REGISTER_COMPONENT(UINewVipPassWindow)

void UINewVipPassWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UINewVipPassWindow::OnClickBuy);
    btnRestore->onClick.Add(this, &UINewVipPassWindow::OnClickRestore);
}

int UINewVipPassWindow::PurchaseItemId() {
    return LogicMgr::Get()->m_ShopLogic->IsFirstVipBought() ? OneMonth : FirstMonth;
}

void UINewVipPassWindow::ShowWindow(int showType, Action<int> hideCallBack, EVipSourceType sourceType) {
    m_hideCallBack = std::move(hideCallBack);
    m_source = sourceType;
    m_result = 0;
    Show();
    tgSubscribe->SetOn(true);
    Refresh();
}

void UINewVipPassWindow::Refresh() {
    const ShopLogic& shop = *LogicMgr::Get()->m_ShopLogic;
    txtImmediate->SetText("^text_vip_immediate", shop.GetVipImmediateDiamondCount());
    txtUpTo->SetText("^text_vip_up_to", shop.GetVipUpToDiadmondCount());
    txtSubscribePrice->SetLiteralText(PriceOf(Subscription));
    txtPurchasePrice->SetLiteralText(PriceOf(PurchaseItemId()));
    const bool isVip = UserData().IsVip();
    objBuy->SetActive(!isVip);
    txtVipTime->OwnNode().SetActive(isVip);
    if (isVip) txtVipTime->SetText("^text_vip_remain", UserData().GetVipRemainTimeStr());
}

void UINewVipPassWindow::OnClickBuy() {
    const int item = tgSubscribe->IsOn() ? Subscription : PurchaseItemId();
    LogicMgr::Get()->m_ShopLogic->vipSourceType = m_source;
    LogicMgr::Get()->m_ShopLogic->StartPay(item, {this, &UINewVipPassWindow::OnPaid}, "", {},
                                           btnBuy->OwnNode().Position(), 0, 0,
                                           LogicMgr::Get()->m_ShopLogic->IsVipRewardFlyAnimation());
}

void UINewVipPassWindow::OnClickRestore() {
    if (const auto billing = BillingController::Get()) billing->RestoreSubs();
}

void UINewVipPassWindow::OnPaid(int result) {
    if (result != 1) return;
    m_result = 1;
    Hide();
}

void UINewVipPassWindow::Hide() {
    UIPopupWindow::Hide();
    const Action<int> hidden = std::exchange(m_hideCallBack, nullptr);
    hidden(m_result);
}

} // namespace Zandrel

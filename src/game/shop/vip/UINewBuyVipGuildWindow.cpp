/*
 * Offers VIP before a free choice and runs the stored action when closed through `Hide`.
 * `ShowWindow` picks the normal or special form and records it in the shared
 * `GuildLogic::IsAdvanceVip`, which `UINewVipPassWindow::Hide` resets.
 */
#include "game/shop/vip/UINewBuyVipGuildWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/ShopLogic.h"

namespace Zandrel {

REGISTER_COMPONENT(UINewBuyVipGuildWindow)

void UINewBuyVipGuildWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnVip->onClick.Add(this, &UINewBuyVipGuildWindow::OnVip);
}

void UINewBuyVipGuildWindow::ShowWindow(Action<> action) {
    // Calls the base `Hide`, since this class's own would run an action kept from before.
    if (!DataCenter::Get() || !DataCenter::Get()->m_dataCenterUser) return UIPopupWindow::Hide();
    m_action = std::move(action);
    const bool special = LogicMgr::Get()->m_guildLogic->ShowSpecialVip();
    specialGo->SetActive(special);
    normalGo->SetActive(!special);
    GuildLogic::IsAdvanceVip = special ? 1 : 0;
    Show();
}

void UINewBuyVipGuildWindow::OnVip() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1, {}, true, EVipSourceType::broke_up);
}

void UINewBuyVipGuildWindow::Hide() {
    OnlyHide();
    // Emptied before the call, so a second `Hide` can't pick twice.
    const Action<> picked = std::exchange(m_action, nullptr);
    picked();
}

void UINewBuyVipGuildWindow::OnlyHide() {
    UIPopupWindow::Hide();
}

} // namespace Zandrel

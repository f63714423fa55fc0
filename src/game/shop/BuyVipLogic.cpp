/*
 * Decides whether the VIP offer is listed in the activity centre, whether it carries a red dot,
 * and what a click does. The dot is a saved switch that starts on and is turned off by the first
 * click, before the VIP page opens.
 */
#include "game/shop/BuyVipLogic.h"

#include "game/activities/UIActivityWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

const Shared<LocalSwitch>& BuyVipLogic::VipPoint() {
    if (!m_vipPoint) m_vipPoint = MakeShared<LocalSwitch>(std::string(VipPointKey), true, true);
    return m_vipPoint;
}

bool BuyVipLogic::HaveRedPoint() {
    return VipPoint()->State();
}

bool BuyVipLogic::IsShow() {
    DataCenterUser& user = UserData();
    // The base class's own conditions come first; buying VIP then removes the entry at the next
    // check.
    return SystemActivityLogic::IsShow() && user.m_iEnableVip == 1 && !user.IsVip();
}

void BuyVipLogic::OnClickItem(const Ref<UIActivityItem>&) {
    VipPoint()->Set(false);
    // The activity window that lists the entry redraws when the page closes, whatever became of it.
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1,
                                                   {this,
                                                    [](int) {
                                                        // The UI or the activity window may be gone by the
                                                        // time the page closes, so both are looked up
                                                        // afresh.
                                                        if (const auto ui = UI::Get())
                                                            if (const auto centre = ui->FindWindow<UIActivityWindow>())
                                                                centre->UpdateShow();
                                                    }},
                                                   true, EVipSourceType::BuyVip);
}

} // namespace Zandrel

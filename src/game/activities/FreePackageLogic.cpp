/*
 * Lists the shop's free package while the regular gifts are shown and the last claim lies on
 * another day, and opens the shop at it. `IsShow` carries the whole condition, so the red point
 * needs none.
 */
#include "game/activities/FreePackageLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

bool FreePackageLogic::HaveRedPoint() {
    return true;
}

bool FreePackageLogic::IsShow() {
    // A claim made today gives a difference of 0 and hides the row; one made yesterday gives 1 and
    // lists it again.
    return SystemActivityLogic::IsShow() && LogicMgr::Get()->m_ShopLogic->IsShowRegularGift() &&
           UtilTime::GetAbsDaysDifference(UserData().m_iGiftFreeRewardLastDate, UtilTime::GetServerTime()) > 0;
}

void FreePackageLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    if (activityItem->txtBtn) activityItem->txtBtn->SetText("^text_claim_function");
    if (activityItem->imgBtn) activityItem->imgBtn->SetActive(true);
}

void FreePackageLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    UI::Get()->GetWindow<UIShopWindow>()->ShowWindow({}, EVipSourceType::FreePackage);
}

} // namespace Zandrel

/*
 * Opens the monthly card's purchase window from a click and redraws the activity centre
 * afterwards, while keeping itself out of the list.
 */
#include "game/activities/MonthCardDiscountLogic.h"

#include "game/activities/UIActivityWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int VipShowType = 1;

} // namespace

bool MonthCardDiscountLogic::IsShow() {
    return false;
}

void MonthCardDiscountLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // Looks the centre up when the callback runs, since by then the window or the whole UI may be
    // gone.
    const auto refresh = [](int) {
        if (const auto centre = UI::Get() ? UI::Get()->FindWindow<UIActivityWindow>() : Ref<UIActivityWindow>())
            centre->UpdateShow();
    };
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType, {this, refresh}, true,
                                                   EVipSourceType::MonthCardDiscount);
}

} // namespace Zandrel

/*
 * Asks the rebate logic and then the double one for a top-up item's bonus; the first above 0 wins,
 * and a null logic counts as having none. Both methods keep this order, so the activity and the
 * value they return belong together.
 */
#include "game/activities/ActivityRechargeLogic.h"

#include <algorithm>

#include "game/activities/DoubleRechargeLogic.h"
#include "game/activities/RebateRechargeLogic.h"
#include "game/kernel/LogicMgr.h"

namespace Zandrel {

Shared<DataCustomActivity> ActivityRechargeLogic::GetInfullActivity(int itemId) {
    const LogicMgr& logics = *LogicMgr::Get();
    if (logics.rebateRechargeLogic && logics.rebateRechargeLogic->GetInfullActivityValue(itemId) > 0)
        return logics.rebateRechargeLogic->activity;
    if (logics.doubleRechargeLogic && logics.doubleRechargeLogic->GetInfullActivityValue(itemId) >= 1)
        return logics.doubleRechargeLogic->activity;
    return nullptr;
}

int ActivityRechargeLogic::GetInfullActivityValue(int itemId) {
    const LogicMgr& logics = *LogicMgr::Get();
    const int rebate = logics.rebateRechargeLogic ? logics.rebateRechargeLogic->GetInfullActivityValue(itemId) : 0;
    if (rebate > 0) return rebate;
    // A negative answer becomes 0: -1 reads as no bonus.
    return std::max(0, logics.doubleRechargeLogic ? logics.doubleRechargeLogic->GetInfullActivityValue(itemId) : 0);
}

} // namespace Zandrel

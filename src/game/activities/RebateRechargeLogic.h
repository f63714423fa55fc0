#pragma once

#include "game/activities/entries/RechargeActivityLogic.h"

namespace Zandrel {

/// Rebates on top-ups: an entry's quota is the third number of its item list.
class RebateRechargeLogic : public RechargeActivityLogic {
public:
    RebateRechargeLogic() : RechargeActivityLogic(QuotaIndex) {}

private:
    static constexpr int QuotaIndex = 2;
};

} // namespace Zandrel

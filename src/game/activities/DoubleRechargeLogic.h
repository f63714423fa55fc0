#pragma once

#include "game/activities/entries/RechargeActivityLogic.h"

namespace Zandrel {

/// Doubled top-ups: an entry's quota is the second number of its item list.
class DoubleRechargeLogic : public RechargeActivityLogic {
public:
    DoubleRechargeLogic() : RechargeActivityLogic(QuotaIndex) {}

private:
    static constexpr int QuotaIndex = 1;
};

} // namespace Zandrel

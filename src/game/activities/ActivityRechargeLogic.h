#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct DataCustomActivity;

/// Answers the shop's top-up items about the two activities that boost them, the rebate first.
class ActivityRechargeLogic : public Object {
public:
    /// The activity that boosts the item now, or null.
    Shared<DataCustomActivity> GetInfullActivity(int itemId);
    /// Its bonus; never below 0.
    int GetInfullActivityValue(int itemId);
};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The discount on the monthly card.
// TODO(activities): idle.
class MonthCardDiscountLogic : public SystemActivityLogic {};

} // namespace Zandrel

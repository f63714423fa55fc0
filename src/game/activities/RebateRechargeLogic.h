#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rebates on top-ups.
// TODO(activities): idle.
class RebateRechargeLogic : public CustomActivityLogic {};

} // namespace Zandrel

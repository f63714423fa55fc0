#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rewards for days with a top-up.
// TODO(events): idle.
class AccumulateChargeDayLogic : public CustomActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rewards for the sum of top-ups.
// TODO(events): idle.
class AccumulateChargeNumLogic : public CustomActivityLogic {};

} // namespace Zandrel

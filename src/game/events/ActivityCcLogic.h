#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rewards for accumulated spending.
// TODO(events): idle.
class ActivityCcLogic : public CustomActivityLogic {};

} // namespace Zandrel

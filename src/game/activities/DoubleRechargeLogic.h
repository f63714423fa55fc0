#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Doubled top-ups.
// TODO(activities): idle.
class DoubleRechargeLogic : public CustomActivityLogic {};

} // namespace Zandrel

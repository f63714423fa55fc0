#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The lucky wheel.
// TODO(events): idle.
class WheelLogic : public CustomActivityLogic {};

} // namespace Zandrel

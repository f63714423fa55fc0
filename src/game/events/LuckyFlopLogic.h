#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The flip-card event.
// TODO(events): idle.
class LuckyFlopLogic : public CustomActivityLogic {};

} // namespace Zandrel

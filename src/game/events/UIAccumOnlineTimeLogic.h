#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rewards for time spent online.
// TODO(events): idle.
class UIAccumOnlineTimeLogic : public SystemActivityLogic {};

} // namespace Zandrel

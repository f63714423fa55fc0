#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Time-limited tasks.
// TODO(activities): idle.
class UILimitTaskLogic : public SystemActivityLogic {};

} // namespace Zandrel

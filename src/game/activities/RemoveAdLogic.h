#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The offer to remove ads.
// TODO(activities): idle.
class RemoveAdLogic : public SystemActivityLogic {};

} // namespace Zandrel

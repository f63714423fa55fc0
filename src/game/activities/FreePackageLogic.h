#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The free package.
// TODO(activities): idle.
class FreePackageLogic : public SystemActivityLogic {};

} // namespace Zandrel

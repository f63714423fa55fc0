#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The top-up package.
// TODO(shop): idle.
class InfullPackageLogic : public SystemActivityLogic {};

} // namespace Zandrel

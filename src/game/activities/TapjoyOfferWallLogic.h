#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The offer wall's entry.
// TODO(activities): idle.
class TapjoyOfferWallLogic : public SystemActivityLogic {};

} // namespace Zandrel

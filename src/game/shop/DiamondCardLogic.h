#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The diamond card.
// TODO(shop): idle.
class DiamondCardLogic : public SystemActivityLogic {};

} // namespace Zandrel

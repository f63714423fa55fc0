#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The packs that unlock one after another.
// TODO(shop): idle.
class GradientLogic : public SystemActivityLogic {};

} // namespace Zandrel

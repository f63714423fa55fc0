#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Buying a whole book at once.
// TODO(shop): idle.
class UIBuyOutLogic : public CustomActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The VIP subscription offer.
// TODO(shop): idle.
class BuyVipLogic : public SystemActivityLogic {};

} // namespace Zandrel

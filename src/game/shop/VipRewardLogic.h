#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The rewards of a VIP.
// TODO(shop): idle.
class VipRewardLogic : public SystemActivityLogic {};

} // namespace Zandrel

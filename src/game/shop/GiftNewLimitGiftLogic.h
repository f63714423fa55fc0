#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The time-limited gift pack.
// TODO(shop): idle.
class GiftNewLimitGiftLogic : public SystemActivityLogic {};

} // namespace Zandrel

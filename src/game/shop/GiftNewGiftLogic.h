#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The new player's gift pack.
// TODO(shop): idle.
class GiftNewGiftLogic : public SystemActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The first-purchase gift pack.
// TODO(shop): idle.
class GiftNewIceLogic : public SystemActivityLogic {};

} // namespace Zandrel

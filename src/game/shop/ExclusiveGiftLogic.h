#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The exclusive offer and its countdown.
// TODO(shop): idle.
class ExclusiveGiftLogic : public SystemActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Redeems gift codes.
// TODO(activities): idle.
class ExchangeCodeLogic : public SystemActivityLogic {};

} // namespace Zandrel

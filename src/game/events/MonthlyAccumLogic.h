#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The monthly sign-in calendar.
// TODO(events): idle.
class MonthlyAccumLogic : public SystemActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The money tree.
// TODO(events): idle.
class MoneyTreeLogic : public CustomActivityLogic {};

} // namespace Zandrel

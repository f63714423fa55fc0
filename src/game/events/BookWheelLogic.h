#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The wheel that is spun for reading.
// TODO(events): idle.
class BookWheelLogic : public CustomActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The wheel that is spun for reading.
// TODO(events): idle.
class BookWheelLogic : public CustomActivityLogic {
public:
    /// What the service has drawn.
    int prizesNum = 0;
    int _pt = 0;
    std::string prizesAwardStr;
};

} // namespace Zandrel

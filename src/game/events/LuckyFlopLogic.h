#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The flip-card event.
// TODO(events): idle.
class LuckyFlopLogic : public CustomActivityLogic {
public:
    /// A reading (1) or spending (2) task of the cards moved on by `num`.
    // TODO(events): counts nothing yet.
    void AddTask(int type, int num);
};

} // namespace Zandrel

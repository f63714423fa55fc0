#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/activities/ETaskKey.h"

namespace Zandrel {

/// Rewards for premium choices.
// TODO(events): idle.
class PremiumOptionLogic : public CustomActivityLogic {
public:
    /// A task report, for the option's own tasks.
    // TODO(events): counts nothing yet.
    void AddTask(ETaskKey taskKey, int num);
};

} // namespace Zandrel

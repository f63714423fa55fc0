#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rewards for premium choices.
// TODO(events): idle.
class PremiumOptionLogic : public CustomActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The reward for binding an account.
// TODO(platform): idle.
class BindRewardLogic : public SystemActivityLogic {};

} // namespace Zandrel

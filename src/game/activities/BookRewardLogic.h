#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rewards for reading certain books.
// TODO(activities): idle.
class BookRewardLogic : public CustomActivityLogic {};

} // namespace Zandrel

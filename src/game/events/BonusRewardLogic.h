#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Timed bonus tasks and their rewards.
// TODO(events): idle.
class BonusRewardLogic : public Object {};

} // namespace Zandrel

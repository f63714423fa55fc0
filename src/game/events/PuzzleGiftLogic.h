#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The puzzle gift.
// TODO(events): idle.
class PuzzleGiftLogic : public CustomActivityLogic {};

} // namespace Zandrel

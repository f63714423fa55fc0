#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The collect-a-puzzle event.
// TODO(events): idle.
class CollectPuzzleLogic : public CustomActivityLogic {
public:
    void AddDropPuzzles(int count);
};

} // namespace Zandrel

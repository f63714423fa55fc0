#pragma once

#include "game/widgets/layout/TimeDestroy.h"

namespace Zandrel {

/// Leaves its parent when it starts, and stays where it is in the world.
class WorldSlot : public Component {
    void OnStarted() override;
};

/// The same, for a while.
class WorldEffect : public TimeDestroy {
    void OnStarted() override;
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Warns the player when the device is nearly full. Figures are the host's, in megabytes.
class SpaceManager {
public:
    /// True when there is room, or the host does not know. Otherwise shows the warning, whose button runs the action.
    static bool CheckSpace(const Action<>& action);
    /// The same test without the warning: reads the free space and logs it.
    static bool CheckFreeSpace();
    static float GetMinSpace();

    /// As last read; -1 before that.
    static inline float freeSpace = -1;
};

} // namespace Zandrel

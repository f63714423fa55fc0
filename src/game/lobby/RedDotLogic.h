#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Works out the red dots of the lobby, the side navigation and the message window from the player's data, and sets
/// them on whichever of those windows exist. It never opens a window.
class RedDotLogic : public Object {
public:
    /// The menu, R-coin and profile dots of the lobby window.
    void RefreshLobbyWindowRedDot();
    /// Whether any dot of the side navigation is on; it is worked out also while that window is closed.
    bool RefreshNavigationWindowRedDot();
    void RefreshMessageWindowRedDot();
    void RefreshMessageMailRedDot();
    void RefreshMessageNotificationRedDot();
};

} // namespace Zandrel

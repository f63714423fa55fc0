#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Asks the service to delete the player's account.
// TODO(social): the window.
class UIDeleteUserRequestWindow {
public:
    static void ShowWindow();
};

} // namespace Zandrel

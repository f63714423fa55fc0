#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Asks for the device's permissions.
// TODO(platform): idle.
class DevicePermissionsLogic : public Object {
public:
    /// Asks for the permissions that the game lacks, if any, and calls back once the player has answered.
    // TODO(platform): asks for none yet.
    void CheckPermissionsWindow(Action<> done) { done(); }
};

} // namespace Zandrel

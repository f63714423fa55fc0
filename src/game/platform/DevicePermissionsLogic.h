#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Asks for the device's permissions.
// TODO(platform): idle.
class DevicePermissionsLogic : public Object {};

} // namespace Zandrel

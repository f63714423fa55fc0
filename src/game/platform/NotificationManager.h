#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The local notifications.
// TODO(platform): idle.
class NotificationManager {
public:
    void UpdateWhenReturnGame(bool forcePushLocal);
    static NotificationManager& Instance();
};

} // namespace Zandrel

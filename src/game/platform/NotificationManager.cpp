#include "game/platform/NotificationManager.h"

namespace Zandrel {

NotificationManager& NotificationManager::Instance() {
    static NotificationManager instance;
    return instance;
}

void NotificationManager::UpdateWhenReturnGame(bool forcePushLocal) {}

} // namespace Zandrel

/*
 * Finds an online time reward by the row's own id.
 */
#include "game/config/activities/ConfigOnlineTime.h"

namespace Zandrel {

Shared<ConfigOnlineTime> ConfigOnlineTimeList::GetConfig(int id) const {
    return Find(id);
}

} // namespace Zandrel

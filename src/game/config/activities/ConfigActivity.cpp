/*
 * Finds an activity's row by its type, or null when no row matches.
 */
#include "game/config/activities/ConfigActivity.h"

namespace Zandrel {

Shared<ConfigActivity> ConfigActivityList::GetConfigByType(int type) const {
    const auto rows = FindAllBy(&ConfigActivity::activityType, type);
    return rows.empty() ? nullptr : rows.back();
}

} // namespace Zandrel

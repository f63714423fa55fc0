/*
 * Asks `GetValid` at each call, so the prefix turns empty by itself once the activity is no longer
 * valid.
 */
#include "game/activities/ActivityCoverLogic.h"

#include "game/net/records/events/ActivityRecords.h"

namespace Zandrel {

std::string ActivityCoverLogic::GetCoverPrefix() {
    const Shared<DataCustomActivity> valid = GetValid();
    return valid ? valid->GetImageName(0) : "";
}

} // namespace Zandrel

/*
 * Indexes the time zone rows by country when they load, so that an offset is found without a walk
 * through the rows.
 */
#include "game/config/texts/ConfigTimeZone.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {

int ConfigTimeZoneList::GetOffsetHour(std::string_view country) const {
    return timeZoneDic.Get(country);
}

void ConfigTimeZoneList::OnLoaded() {
    timeZoneDic.clear();
    for (const auto& row : values()) {
        // "GMT-5" loses its prefix and is stored as -5.
        const int hours = UtilString::StrToInt(Strings::Replace(row->zoneId, "GMT", ""));
        AddToIndex(timeZoneDic, row->regCountry, hours, "resources_time_zone");
    }
}

} // namespace Zandrel

#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

struct ConfigTimeZone : ConfigRowAutoParse {
    std::string regCountry;
    /// "GMT" and a signed number of whole hours.
    std::string zoneId;
    FIELDS(ConfigTimeZone, regCountry, zoneId)
};

class ConfigTimeZoneList : public TConfigList<ConfigTimeZone> {
public:
    /// Hours east of UTC; 0 for a country without a row.
    int GetOffsetHour(std::string_view country) const;

private:
    void OnLoaded() override;

    Dict<std::string, int> timeZoneDic;
};

} // namespace Zandrel

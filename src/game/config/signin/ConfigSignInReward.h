#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A day of the daily sign-in.
struct ConfigSignInReward : ConfigRowAutoParse {
    int days = 0;
    std::string awardStr;
    float iconScale = 0;
    std::string getIcon;
    std::string getedIcon;
    /// One value for each entry of the reward, apart by commas.
    std::string extraParam;
    FIELDS(ConfigSignInReward, days, awardStr, iconScale, getIcon, getedIcon, extraParam)
};

class ConfigSignInRewardList : public TConfigList<ConfigSignInReward> {};

} // namespace Zandrel

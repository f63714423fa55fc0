#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A slot of the older ad shop. Times are seconds.
struct ConfigAdShop : ConfigRowAutoParse {
    std::string reward;
    std::string icon;
    /// Videos for one reward.
    int adNum = 0;
    /// The wait after a reward: at first, more for each further one that day, and at most.
    int cdTime = 0;
    int addCdTime = 0;
    int maxCdTime = 0;
    /// Rewards a day.
    int maxRewardTime = 0;
    /// The wait between the videos of one reward.
    int singleAdCdTime = 0;
    FIELDS(ConfigAdShop, reward, icon, adNum, cdTime, addCdTime, maxCdTime, maxRewardTime, singleAdCdTime)
};

class ConfigAdShopList : public TConfigList<ConfigAdShop> {};

/// What the day's videos pay, one after another.
struct ConfigVideoReward : ConfigRowAutoParse {
    int times = 0;
    int diamonds = 0;
    int cd = 0;
    int watchVideo = 0;
    FIELDS(ConfigVideoReward, times, diamonds, cd, watchVideo)
};

class ConfigVideoRewardList : public TConfigList<ConfigVideoReward> {};

} // namespace Zandrel

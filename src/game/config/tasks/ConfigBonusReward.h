#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A task that the service sets a player, with an extra reward for VIPs.
struct ConfigBonusReward : ConfigRowAutoParse {
    /// The category, which chooses how the reward is shown.
    int userTaskType = 0;
    int taskType = 0;
    int taskNum = 0;
    std::string reward;
    std::string vipReward;
    int level = 0;
    FIELDS(ConfigBonusReward, id, userTaskType, taskType, taskNum, reward, vipReward, level)
};

class ConfigBonusRewardDic : public TConfigDictionary<ConfigBonusReward> {};

} // namespace Zandrel

#pragma once

// The accumulated charge: its tiers, the player's state and the two claims' replies.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// One tier.
struct ConfigAccumulateActivity {
    /// 1 to n in list order.
    int id = 0;
    /// The progress that reaches it.
    int level = 0;
    std::string reward;
    std::string country;
    FIELDS(ConfigAccumulateActivity, id, level, reward, country)
};

/// The activity's extend configuration.
struct AccumulateConfig {
    List<ConfigAccumulateActivity> configList;
    /// Offered only to players who have logged in on more days than this.
    int enableLoginDay = 0;
    FIELDS(AccumulateConfig, configList, enableLoginDay)
};

/// The player's state in one of the two activities, from `extendInfo`.
struct DataAccumulateChargeInfo {
    /// US cents bought, or days with a purchase.
    int progress = 0;
    /// The highest tier claimed; 0 for none.
    int rewardGot = 0;
    AccumulateConfig config;
    /// Unix seconds of the last purchase day counted.
    int updateTime = 0;
    FIELDS(DataAccumulateChargeInfo, progress, rewardGot, config, updateTime)

    void AddProgress(int add) { progress += add; }
    void SetGotReward(int id) { rewardGot = id; }
    void UpdateTime(int time) { updateTime = time; }
    bool HasReward() const {
        return config.configList.Any(
            [this](const ConfigAccumulateActivity& tier) { return tier.level <= progress && tier.id > rewardGot; });
    }
    /// Every tier claimed; no tiers count as all claimed.
    bool HasAllReward() const {
        if (config.configList.empty()) return true;
        return rewardGot != 0 &&
               !config.configList.Any([this](const ConfigAccumulateActivity& tier) { return tier.id > rewardGot; });
    }
    /// Claims every reached tier, in list order, and gives their rewards joined.
    std::string GetReward() {
        std::string joined;
        for (const ConfigAccumulateActivity& tier : config.configList) {
            if (tier.level > progress || tier.id <= rewardGot) continue;
            rewardGot = tier.id;
            joined = joined.empty() ? tier.reward : Concat(joined, "|", tier.reward);
        }
        return joined;
    }
};

struct AccumulateChargeNumGetRewardRes : ResHeadDef {};
struct AccumulateChargeDayGetRewardRes : ResHeadDef {};

} // namespace Zandrel

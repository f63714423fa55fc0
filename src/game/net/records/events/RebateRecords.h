#pragma once

// The rebate on spending: its tiers and its two replies.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// One tier of a currency's ladder.
struct DataCcReward {
    /// The currency, by its prop id: 1 diamonds, 2 tickets, 3 R coins.
    int type = 0;
    /// From 1 within its type.
    int order = 0;
    /// The amount to spend.
    int condition = 0;
    std::string rewardStr;
    /// What the extra reward needs: 1 VIP, 2 the pass upgrade, 3 the diamond card.
    int extraCondtion = 0;
    /// "0" for none.
    std::string extraRewardStr = "0";
    FIELDS(DataCcReward, type, order, condition, rewardStr, extraCondtion, extraRewardStr)
};

struct CcGetInfoResDef : ResHeadDef {
    List<DataCcReward> rewardList;
    /// 1 when the state belongs to one UTC day.
    int resetReward = 0;
    /// JSON: the amount spent by type.
    std::string progress;
    /// JSON: the orders whose base reward is claimed, by type.
    std::string getedReward;
    /// JSON: the same for the extra rewards.
    std::string getedExtraReward;
    FIELDS(CcGetInfoResDef, rewardList, resetReward, progress, getedReward, getedExtraReward)
};

struct CcGetRewardResDef : ResHeadDef {
    /// Empty when not granted.
    std::string baseReward;
    std::string extraReward;
    FIELDS(CcGetRewardResDef, baseReward, extraReward)
};

} // namespace Zandrel

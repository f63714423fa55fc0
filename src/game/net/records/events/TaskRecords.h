#pragma once

// Tasks and their rewards.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct GetDailyTaskRewardReq : ReqHeadDef {
    int taskId = 0;
    int step = 0;
    int video = 0; ///< 1 when a video doubles the reward
    FIELDS(GetDailyTaskRewardReq, taskId, step, video)
};

struct GetDailyTaskRewardRes : ResHeadDef {
    std::string awardStr;
    FIELDS(GetDailyTaskRewardRes, awardStr)
};

struct BonusRewardsGetRewardReq : ReqHeadDef {
    int id = 0;
    int rewardSource = 0;
    FIELDS(BonusRewardsGetRewardReq, id, rewardSource)
};

/// The reply to `REFRESH_HIDE_TASK`.
struct RefreshBonusRewardsRes : ResHeadDef {
    std::string task;
    FIELDS(RefreshBonusRewardsRes, task)
};

struct LimitTaskGetRewardReqDef : ReqHeadDef {
    int taskId = 0;
    FIELDS(LimitTaskGetRewardReqDef, taskId)
};

struct LimitTaskGetRewardResDef : ResHeadDef {};

/// The limit task's extra reward. No message carries it yet.
struct LtcGetExtraRewardReqDef : ReqHeadDef {};

struct LtcGetExtraRewardResDef : ResHeadDef {
    std::string extendAwardStr;
    FIELDS(LtcGetExtraRewardResDef, extendAwardStr)
};

struct AccumOnlineTimeGetRewardReq : ReqHeadDef {
    int rewardId = 0;
    int lastTime = 0;
    FIELDS(AccumOnlineTimeGetRewardReq, rewardId, lastTime)
};

struct AccumOnlineTimeSyncTimeReq : ReqHeadDef {
    int time = 0;
    FIELDS(AccumOnlineTimeSyncTimeReq, time)
};

struct AccumulateChargeDayGetRewardReq : ReqHeadDef {};

struct AccumulateChargeNumGetRewardReq : ReqHeadDef {};

struct HighQualityChoiceGetAwardReq : ReqHeadDef {
    int type = 0;
    int step = 0;
    FIELDS(HighQualityChoiceGetAwardReq, type, step)
};

/// The service's daily-task record, as the user information carries it in JSON.
struct DailyTask {
    /// Progress by task id.
    std::optional<Dict<std::string, int>> p;
    /// Claimed steps by task id.
    std::optional<Dict<std::string, int>> s;
    /// The day it belongs to, in Unix milliseconds.
    int64_t t = 0;
    FIELDS(DailyTask, p, s, t)
};

} // namespace Zandrel

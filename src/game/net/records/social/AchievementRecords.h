#pragma once

// Achievements and the player level.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct ConfigAchievementNew;

struct AchievementPer {
    int id = 0;
    int step = 0;
    int per = 0;
    FIELDS(AchievementPer, id, step, per)
};

struct DataUserAchievement {
    int id = 0;
    int pr = 0;
    int step = 0;
    FIELDS(DataUserAchievement, id, pr, step)

    /// Stops at the row's highest condition.
    void AddProgress(int num);
    bool IsComplete() const;
    /// What the task hub makes of `pr`.
    int GetProgress() const;
    bool IsCalimable() const;
    bool CanEquip() const;

    /// Attached by the achievement logic; all but `CanEquip` need it.
    Shared<ConfigAchievementNew> config;
};

struct PlayerAchievement {
    int id = 0;
    int step = 0;
    FIELDS(PlayerAchievement, id, step)
};

struct GetAchievementNewRewardReq : ReqHeadDef {
    int achievementId = 0;
    int step = 0;
    FIELDS(GetAchievementNewRewardReq, achievementId, step)
};

struct GetAchievementNewRewardRes : ResHeadDef {
    std::string awardStr;
    FIELDS(GetAchievementNewRewardRes, awardStr)
};

struct GetPlayerLevelUpRewardReq : ReqHeadDef {};

struct GetPlayerLevelUpRewardRes : ResHeadDef {
    std::string reward;
    FIELDS(GetPlayerLevelUpRewardRes, reward)
};

struct AchievementEquipReqDef : ReqHeadDef {
    int achievementNum = 0;
    int operate = 0;
    FIELDS(AchievementEquipReqDef, achievementNum, operate)
};

struct AchievementFollowingOfficialReqDef : ReqHeadDef {
    int appType = 0;
    FIELDS(AchievementFollowingOfficialReqDef, appType)
};

} // namespace Zandrel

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

/// The service's achievement state, as JSON text in the user information reply: progress and the stages claimed,
/// each by the achievement's id in decimal.
struct AchievementNew {
    Dict<std::string, int> p;
    Dict<std::string, int> s;
    FIELDS(AchievementNew, p, s)
};

/// The player's level record, as JSON text in the user information reply. Times are the service's seconds.
struct PlayerLevelData {
    int e = 0;  ///< all the experience gained
    int ut = 0; ///< a moment of the day that `te` and `tem` count
    int rl = 0; ///< the last level whose reward was claimed
    int te = 0; ///< experience gained that day
    int me = 0; ///< the most experience of a day
    /// The kinds, by their `taskType` text, that gave their once-only experience already.
    Dict<std::string, int> lm;
    /// Experience gained that day by kind, by their `taskType` text.
    Dict<std::string, int> tem;
    FIELDS(PlayerLevelData, e, ut, rl, te, me, lm, tem)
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

/// The replies to putting an achievement on or off, and to following the official account: the head alone.
struct AchievementEquipResDef : ResHeadDef {};
struct AchievementFollowingOfficialResDef : ResHeadDef {};

} // namespace Zandrel

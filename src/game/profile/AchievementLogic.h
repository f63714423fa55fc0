#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct AchievementEquipReqDef;
struct AchievementFollowingOfficialReqDef;
struct AchievementFollowingOfficialResDef;
struct DataUserAchievement;
struct GetAchievementNewRewardReq;
struct GetAchievementNewRewardRes;

/// Achievements, their progress and their stages: a record for each row of the table, rebuilt at each login and
/// moved on by task reports. Stages are claimed and achievements worn through the service.
class AchievementLogic : public Object {
public:
    static constexpr int MaxEquipped = 3;
    enum EOperate { Equip = 1, TakeOff = 2 };

    void ParseInfo(const std::string& achievementNew);
    /// Null for an id without a row.
    DataUserAchievement* GetDateUserAchievement(int achievementId);
    const DataUserAchievement* GetDateUserAchievement(int achievementId) const;
    List<Shared<DataUserAchievement>> GetDataUserAchievementList() const;
    void UpdateProgress(int taskKey, int num, const List<int>& parameters = {});
    /// Some stage waits to be claimed.
    bool HasFinished() const;
    bool IsEquiped(int id) const;

    void SendAchievementGetRewardReq(int achievementId, int step);
    void HandleGetAchievementReward(const GetAchievementNewRewardRes& res, const GetAchievementNewRewardReq& req);
    /// A fourth achievement to wear sends nothing.
    void SendAchievementEquipReq(int achievementNum, int operate);
    void HandleAchievementEquip(const AchievementEquipReqDef& req);
    /// A follow of the official account shows on the detail window a few seconds after the service confirmed it.
    void HandleAchievementFollowingOfficial(const AchievementFollowingOfficialResDef& res,
                                            const AchievementFollowingOfficialReqDef& req);

    Signal<> OnAchievementEquip;
    Signal<> OnAchievementInfo;
    /// A stage has just been reached.
    Signal<const DataUserAchievement&> OnAchievementFinished;

private:
    Routine RefreshAfterFollowingOfficial();

    Dict<int, Shared<DataUserAchievement>> m_dicUserAchievements;
    RoutineHandle m_followingOfficialRefresh;
};

} // namespace Zandrel

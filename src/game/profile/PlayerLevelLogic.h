#pragma once

#include "game/activities/ETaskKey.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigPlayerLevel;
struct ConfigPlayerLevelExp;
struct GetPlayerLevelUpRewardRes;
struct PlayerLevelData;

/// The player's level, experience and level-up rewards. The service sends the level record at each login; between
/// logins every task report adds experience here within the once-only, per-kind and daily caps, and a level above
/// the rewarded one asks for its reward in the lobby or the wardrobe, a second after the last gain.
class PlayerLevelLogic : public Object {
public:
    static constexpr float RewardDelaySeconds = 1;

    /// Replaces the record with the login's, unless the text is empty.
    void SetPlayerLevelData(const std::string& strLevelData);
    /// The record after the day's counters are reset at 00:00 UTC. An empty one before the first login.
    PlayerLevelData& GetPlayerLevelData();

    /// Experience for `num` units of progress under the task key.
    void AddPlayerExp(int taskKey, int num);
    void AddPlayerExp(int methodType) { AddPlayerExp(methodType, 1); }
    /// The same for a task type that is known already.
    void AddTypeExp(int taskType, int num);

    int GetCurLevel();
    Shared<ConfigPlayerLevel> GetCurLevelConfig();
    /// Empty at the top level.
    Shared<ConfigPlayerLevel> GetNextConfig(const PlayerLevelData& data) const;
    bool IsMaxLevel(const PlayerLevelData& data) const;
    bool IsMaxLevel();
    /// A level above the rewarded one.
    bool HasReward();
    /// Only the lobby and the wardrobe ask for rewards.
    bool CanGetReward() const;
    int GetCurRewardLevel();
    void SetRewardLv();
    void SetOldLevel();
    /// The rewarded level before the last level-up reward: where the level-up window starts.
    int GetOldLevel() const { return oldLevel; }

    /// Asks for a due reward; the lobby calls it as it starts.
    void TriggerReward();
    /// Asks a second after the last call, once.
    void SendGetPlayerLevelUpReward();
    void HandleLevelUpReward(const GetPlayerLevelUpRewardRes& res);
    /// The tester console's level-up: level 1 rewarded, 400 experience.
    void Test();

private:
    Shared<PlayerLevelData> levelData;
    int oldLevel = 0;
    RoutineHandle m_rewardRequest;
};

} // namespace Zandrel

#pragma once

#include "game/activities/ETaskKey.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigBonusReward;

enum class EBonusRewardTaskState { InProgress = 0, Finished = 1, ReceivedCommon = 2, ReceivedVip = 3 };
ENUM_NAMES(EBonusRewardTaskState, InProgress, Finished, ReceivedCommon, ReceivedVip)

/// One of the player's bonus tasks.
struct DataBonusRewardsTask {
    Shared<ConfigBonusReward> mTaskConfig;
    int mCurProgress = 0;
    EBonusRewardTaskState mState = EBonusRewardTaskState::InProgress;
};

/// The service's list of bonus tasks, as a JSON text.
struct BonusRewardData {
    int ut = 0;
    List<int> l;
    Dict<std::string, int> p;
    List<std::string> r;
    FIELDS(BonusRewardData, ut, l, p, r)
};

/// The day's bonus tasks of a player who is enabled for them. The service hands out a list that lasts until the
/// player's daily reset, at a UTC time of day; then a fresh one is asked for. Progress is counted here from the task
/// reports, and the service keeps its own count.
class BonusRewardLogic : public Object {
public:
    /// Replaces the list unless it is the one held; true when it was replaced. A text that does not read counts as
    /// none.
    bool ParseInfo(const std::string& serverInfo);
    /// The next reset, from the player's reset time of day and the service's clock.
    void InitResetTime();
    int GetResetTime() const { return mResetTimeStamp; }
    int GetDelayTime() const { return mDelayTime; }
    void StartTimer();
    /// The reset chain: the list ends, and a fresh one is asked for.
    void HandleBonusRewardsReset();
    void OverBonusRewards();
    void SyncBonusRewardsData();
    void CheckRefreshBonusReward();
    /// After a refresh reply with result 0.
    void HandleRefreshBonusRewards(const std::string& task);
    /// After the service granted a claim: 0 the normal reward, 1 the VIP part, 2 both.
    void HandleGetReward(int taskId, int rewardSource);

    bool IsOpen() const;
    /// A task report.
    void UpdateProgress(ETaskKey taskKey, int num);
    bool GetIsHaveRedPoint() const;
    int GetRewardCount() const;
    /// A task is done and waits to be claimed.
    bool IsHaveFinished() const;
    DataBonusRewardsTask* GetTaskById(int taskId);
    std::string GetTaskDesc(const DataBonusRewardsTask* task) const;
    void Clear();
    void UpdateRedPointCount(int infullItemId) {}
    /// Shows how far opening a new book has taken its task, once.
    void ShowNewBookTask();

    List<DataBonusRewardsTask> mTaskList;
    int mDelayTime = 0;
    int mResetTimeStamp = 0;
    int mLastUpdateTime = 0;
    /// The task that opening a new book has advanced, until the reader has shown it.
    int mLastUpdateNewBookTaskId = 0;

private:
    static void RefreshFloat();
    static void RefreshEndingFloat();
};

} // namespace Zandrel

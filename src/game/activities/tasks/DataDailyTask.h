#pragma once

#include "game/net/records/events/TaskRecords.h"

namespace Zandrel {

/// The player's daily tasks of the day: progress and claimed steps by task id, for the rows of the table
/// "daily_task". Steps move only when the service has granted a claim; progress grows with reports, up to the last
/// target. Read it through `TaskCenterLogic::GetDailyTask`, which clears it once the player's day has turned.
class DataDailyTask {
public:
    /// Throws `JsonError` for a record that does not read.
    void ParseInfo(const std::string& dailyTask);
    void UpdateProgress(int taskKey, int num, const List<int>& parameters);
    /// After the service granted step `step`.
    void ClaimReward(int taskId, int step);
    /// For a daily login task, the claimed steps and one more once a claim is due.
    int GetProgress(int taskId) const;
    int GetStep(int taskId) const;
    /// The target of step index `step` is reached.
    bool IsFinish(int taskId, int step) const;
    /// Every step is claimed.
    bool IsComplete(int taskId) const;
    /// The next unclaimed step's target is reached.
    bool IsClaimable(int taskId) const;
    bool HasClaimableRewards() const;
    /// Empties both and stamps the record now.
    void ClearData();

    /// Unix seconds: when the record was started.
    int m_iUpdateTime = 0;
    Dict<std::string, int> m_dicProgress;
    Dict<std::string, int> m_dicStep;
};

} // namespace Zandrel

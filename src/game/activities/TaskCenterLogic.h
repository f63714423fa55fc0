#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataDailyTask;
class DataSevenDaySignin;
struct SevenDaySignIn;

/// The task centre's records: the seven-day sign-in and the day's daily tasks. It takes both from the user
/// information, counts the daily tasks' share of every task report and applies the service's claims. The daily tasks
/// follow the player's day, in their own time zone.
class TaskCenterLogic : public Object {
public:
    TaskCenterLogic();

    // The seven-day sign-in's share.
    void ParseSigninInfo(const Shared<SevenDaySignIn>& info);
    const Shared<DataSevenDaySignin>& GetSevenDaySigninin() const { return m_DataSevenDaySignin; }
    /// Missed days between 1 and 7 may be made up.
    bool IsShowSupplySignin() const;
    /// The service confirmed a sign-in, made at that time of its clock (0 for now).
    void HandleGetSevenDaySignin(int signedAt);
    /// The service confirmed a make-up for `cost` diamonds, spent as a consumption.
    void HandleSupply(int lastSigninTime, int cost);
    /// The service confirmed that the make-up was given up, with the record as it stands now.
    void HandleCancelSupply(const Shared<SevenDaySignIn>& sevenDaySignin);
    /// The sign-in moves on to its loop calendar.
    void Expire();
    /// Replaces the daily-task record; a record that does not read counts as empty.
    void ParseTaskInfo(const std::string& dailyTask);
    /// The record was started today.
    bool IsDataValid() const;
    /// Cleared first when the player's day has turned. Every read and write goes through it.
    DataDailyTask& GetDailyTask();
    /// At the second the day turns.
    void ExpireDailyTask();
    /// The daily tasks' share of a task report.
    void UpdateProgress(int taskKey, int num, const List<int>& parameters);
    /// Claims the next step on the service; the reply grants it and shows the reward.
    void SendGetDailyTaskReward(int taskId, int step, int video);
    /// After the service granted the step. A claim sent before the record was cleared moves nothing of the new day.
    void ClaimDailyTaskReward(int taskId, int step);
    /// Not for a VIP, nor on the UTC day on which the player ticked "not today".
    bool IsShowVipReward() const;
    bool HasClaimableRewards();
    /// Redraws an open task centre.
    void RefreshShow();

private:
    void HideSupplyWindow();

    Shared<DataSevenDaySignin> m_DataSevenDaySignin;
    Shared<DataDailyTask> m_DataDailyTask;
    /// The record's stamp when each task's claim went out.
    Dict<int, int> m_claimStamps;
};

} // namespace Zandrel

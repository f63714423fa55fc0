#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// One step of the player's online-time rewards.
struct AccumOnlimeTime {
    /// The step's row id.
    int id = 0;
    /// Minutes of online time that reach it.
    int condition = 0;
    /// 1 once claimed.
    int isClaimed = 0;
};

/// Rewards for time spent online during the first hours after registration (system activity 27). The service keeps
/// the seconds that it has acknowledged and the claimed steps; the client adds what `TimeManager` has counted since,
/// and reports that with each claim.
class UIAccumOnlineTimeLogic : public SystemActivityLogic {
public:
    enum EState { Running = 1, Claimable = 2, Claimed = 3 };

    /// The steps afresh from the table, none claimed, sorted.
    void Init();
    /// The local count from its setting, then the service's seconds and claimed steps, {"accTime":…,"reward":"1,2"}.
    void ParseOnlineTimeStr(const std::string& json);

    /// Null for a step that the table does not have.
    AccumOnlimeTime* GetAccumOnlimeTime(int id);
    /// A missing step runs.
    int GetOnlineTimeState(int id);
    int GetOnlineTimeState(const AccumOnlimeTime& step);
    /// The service's seconds and the local count.
    int GetShowOnlineTime();
    /// Registration plus the activity's hours, in Unix seconds.
    int GetOnlineTimeEndTime();
    int GetClaimedCount();
    /// Steps reached and not claimed; 0 once the activity has ended.
    int GetRewardCount();
    bool HasReward();
    /// The first running step in list order, or the number of steps when none runs.
    int FindNextStep();
    /// On, not ended, and a step left to claim.
    bool IsShowFloatingPanel();
    bool IsShowRedPoint();
    /// Claimable steps first, then running ones, then claimed ones, each by id.
    void ReSortAccumOnlineTimeList();
    int OnlineTimeSort(const AccumOnlimeTime& x, const AccumOnlimeTime& y);
    void SendAccumOnlineTimeGetReward(int id);
    void SendSyncAccumOnlineTime(int time);
    /// A claim granted: the step is claimed, and its reward shows in the list window, or in the reader's clock.
    void HandleAccumOnlineTimeGetReward(int id, int pt);
    /// The service has closed the activity for this player.
    void OnActivityClosed();

    bool HaveRedPoint() override;
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    int GetEndTime() override;

    List<AccumOnlimeTime> accumOnlineTimeList;
};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct ConfigLimitTask;
struct LimitTask;
struct LimitTaskGetRewardReqDef;
struct OfficalComplateChapterRes;
struct ResHeadDef;
enum class EFinishTaskType;

/// Which phase of a limit task a report or a question is about.
enum class ELimitTaskStateType { Trigger, Finish };

/// Time-limited tasks: an event (the first finished book) starts one, and the player has the row's hours to finish
/// it for a treasure box. The service decides the claim; the user information replaces what is counted here.
///
/// A task's state: 0 trigger not reached, 1 running or triggered, 2 claimed, 3 reward due.
class UILimitTaskLogic : public SystemActivityLogic {
public:
    static constexpr int StateWaiting = 0;
    static constexpr int StateRunning = 1;
    static constexpr int StateClaimed = 2;
    static constexpr int StateDue = 3;

    using SystemActivityLogic::Init;

    bool HaveRedPoint() override;
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    /// Offers the running task's pop-up, or claims a finished one.
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    /// The current task's deadline.
    int GetEndTime() override;
    /// The task's time left as hours, minutes and seconds; empty once it has run out.
    std::string TimeLeftText(const LimitTask& task) const;

    /// One template a row of the table, each with its trigger progress at 0.
    void Init();
    /// The service's `limitTimeTask`; empty turns the current task off.
    void ParseLimitTask(const std::string& jsonStr);
    /// A report of the task hub, for one phase.
    void UpdateProgress(int taskKey, int num, EFinishTaskType reduce, ELimitTaskStateType stateType);
    /// The task when this report took it to its target, else null.
    Shared<LimitTask> AddProgress(int taskId, int pr, EFinishTaskType calculateType, ELimitTaskStateType stateType);
    /// Starts a triggered task; one already started keeps its clock.
    void TouchOffLimitTask(int taskId);
    /// In the player's tasks for `Finish`, in the templates for `Trigger`.
    Shared<LimitTask> GetLimitTask(int taskId, ELimitTaskStateType stateType) const;
    /// The player's tasks, sorted by `SortLimitTask`.
    List<Shared<LimitTask>> GetUserLimitTasks();
    /// Below 0 when task x comes first: an unclaimed task before a claimed one, else the smaller id.
    int SortLimitTask(int x, int y) const;
    int GetLimitTaskState(const Shared<LimitTask>& task, Shared<ConfigLimitTask> config,
                          ELimitTaskStateType stateType) const;

    /// Limit tasks are on for the player.
    bool IsActivityValid() const;
    /// The current task is finished and its reward not yet claimed.
    bool CheckLimitTask() const;
    /// Despite its name, true while the task is enabled and its time has not run out.
    bool IsExpired(const LimitTask& task) const;
    /// The current task runs, unclaimed, with the activity on.
    bool IsShowFloatingPanel() const;
    bool HasReward() const;
    /// The lobby's pop-up is due: the task was triggered and first shown on this device, and runs.
    bool IsPopUpDue() const;

    /// Claims the task; `callback` runs once the box has closed, or at once when the claim fails.
    void SendLimitTaskGetRewardReq(int taskId, Action<> callback);
    void HandleLimitTaskGetReward(const ResHeadDef& res, const LimitTaskGetRewardReqDef& req);
    /// The service says the activity is over: off until the next user information.
    void OnActivityClosed();

    /// A tap on a floating task, in the details or the lobby: as a tap on its entry, whether or not the activity is on,
    /// and counted. `claimed` runs once a claim it made is over.
    void OnClickFloating(Action<> claimed = {});
    /// Shows the task's pop-up, which calls `hideAction` once when it closes. False when it cannot show.
    bool ShowLimitTaskWindow(Action<> hideAction);

    /// Run when the box closes after a claim.
    Action<> OnGetReward;
    /// Run when the current task becomes finished.
    Action<> OnLimitTaskFinish;
    Action<> OnLimitTaskTrigger;
    /// The chapter's end that goes on once the reward has been shown.
    Shared<OfficalComplateChapterRes> charpterCompleteRes;
    List<Shared<LimitTask>> userTriggeredLimitTasks;
    List<Shared<LimitTask>> allLimitTasks;

private:
    /// Runs and forgets the claim's continuation, so that it runs once.
    void RunOnGetReward();
    void MakeCurrent();
    /// Shows the running task's pop-up, or claims the finished one.
    void OpenOrClaim(Action<> claimed);
};

} // namespace Zandrel

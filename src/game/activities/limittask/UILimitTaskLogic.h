#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct LimitTask;
struct OfficalComplateChapterRes;

/// Time-limited tasks.
// TODO(activities): idle.
class UILimitTaskLogic : public SystemActivityLogic {
public:
    bool IsActivityValid() const;
    /// Whether the current task is finished and its reward not yet claimed.
    bool CheckLimitTask() const;
    /// Despite its name, true while the task has time left.
    bool IsExpired(const LimitTask& task) const;
    void SendLimitTaskGetRewardReq(int taskId, Action<> callback);
    /// The chapter's end that goes on once the reward has been shown.
    Shared<OfficalComplateChapterRes> charpterCompleteRes;
    /// The pop-up of the lobby is due: the current task has been triggered for the first time, is unclaimed and runs.
    bool IsPopUpDue() const;
    /// Shows the task's window, which calls `hideAction` once when it closes. False when it cannot show.
    bool ShowLimitTaskWindow(Action<> hideAction);
    void Init();
    void ParseLimitTask(const std::string& json);
};

} // namespace Zandrel

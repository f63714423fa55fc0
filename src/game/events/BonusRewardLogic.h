#pragma once

#include "game/activities/ETaskKey.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Timed bonus tasks and their rewards.
// TODO(events): idle.
class BonusRewardLogic : public Object {
public:
    /// The task that opening a new book has advanced, until the reader has shown it.
    int mLastUpdateNewBookTaskId = 0;
    void ParseInfo(const std::string& json);
    void InitResetTime();
    void StartTimer();
    void Clear();
    bool IsOpen() const;
    /// A task is done and waits to be claimed.
    bool IsHaveFinished() const;
    /// Shows how far opening a new book has taken its task, once.
    // TODO(events): when the task `mLastUpdateNewBookTaskId` exists, UIBookTaskProgressPromptWindow::ShowWindow (type
    // 1) with its description, progress and target, and the id back to 0. There are no tasks yet.
    void ShowNewBookTask();
    /// A task report; the reader's prompts of what it advanced join `TaskLogic::bookTaskProgressList`.
    // TODO(events): counts nothing yet.
    void UpdateProgress(ETaskKey taskKey, int num);
};

} // namespace Zandrel

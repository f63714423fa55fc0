#pragma once

#include "game/activities/ETaskKey.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

struct BookTaskProgress;

/// The hub that every feature reports task progress to.
// TODO(activities): idle.
class TaskLogic : public Object {
public:
    void UpdateTask(ETaskKey taskKey, int num, EFinishTaskType reduce = EFinishTaskType::add,
                    const List<int>& parameters = {});
    /// Shows, in the reader, the progress gathered in `bookTaskProgressList`.
    void PlayBookTaskProgress();
    /// Adds to the tasks of a key, and shows just that progress.
    void UpdateBookTask(ETaskKey taskKey, int num);
    /// Whether progress reported under the key counts for a task of these types.
    bool IsType(const List<int>& types, int taskKey, bool isNewTask, const List<int>& parameters) const;
    /// The task type that progress under the key counts for: with the new numbering the task key table's, else the
    /// key less 100.
    int GetTaskType(int taskKey, bool isNewTask) const;
    /// Whether the progress reaches the target by the hub's rule for these types.
    bool IsTaskFinish(const List<int>& types, int target, int progress, bool isNewType) const;
    /// The progress to show for a stored one.
    int GetProgress(const List<int>& types, int progress, bool isNewType) const;

    List<Shared<BookTaskProgress>> bookTaskProgressList;
};

} // namespace Zandrel

#include "game/activities/TaskLogic.h"

namespace Zandrel {

void TaskLogic::UpdateTask(ETaskKey taskKey, int num, EFinishTaskType reduce, const List<int>& parameters) {}

void TaskLogic::PlayBookTaskProgress() {}

void TaskLogic::UpdateBookTask(ETaskKey taskKey, int num) {
    bookTaskProgressList.clear();
    UpdateTask(taskKey, num);
    PlayBookTaskProgress();
}

bool TaskLogic::IsType(const List<int>& types, int taskKey, bool isNewTask, const List<int>& parameters) const {
    return false;
}

// TODO(activities): the task key table; without it a key is its own type.
int TaskLogic::GetTaskType(int taskKey, bool isNewTask) const {
    return isNewTask ? taskKey : taskKey - 100;
}

// TODO(activities): the kinds that test the player's data of their own.
bool TaskLogic::IsTaskFinish(const List<int>& types, int target, int progress, bool isNewType) const {
    return progress >= target;
}

int TaskLogic::GetProgress(const List<int>& types, int progress, bool isNewType) const {
    return progress;
}

} // namespace Zandrel

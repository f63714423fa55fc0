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

int TaskLogic::GetProgress(const List<int>& types, int progress, bool isNewType) const {
    return progress;
}

} // namespace Zandrel

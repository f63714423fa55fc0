/*
 * Parses daily tasks into steps and finds them by task id or by the progress that counts for them.
 * ParseSteps must follow the base Parse, which reads the columns it splits; the id index is built
 * in OnLoaded.
 */
#include "game/config/tasks/ConfigDailyTask.h"

namespace Zandrel {

void ConfigDailyTask::Parse(const CSV& csv, int line) {
    ConfigStepTask::Parse(csv, line);
    ParseSteps(taskType);
}

Shared<ConfigDailyTask> ConfigDailyTaskList::GetDailyTask(int taskId) const {
    return m_byTaskId.Get(taskId);
}

List<Shared<ConfigDailyTask>> ConfigDailyTaskList::GetDailyTaskList(int taskKey, const List<int>& parameters) const {
    return FindAll([&](const auto& row) { return row.Counts(taskKey, parameters); });
}

void ConfigDailyTaskList::OnLoaded() {
    m_byTaskId = IndexBy(&ConfigDailyTask::taskId, "daily_task");
}

} // namespace Zandrel

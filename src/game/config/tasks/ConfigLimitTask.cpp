/*
 * Finds limited tasks by the type that finishes them or the type that triggers them. The trigger
 * type is split out of its text at each call, so a search by trigger splits every row's.
 */
#include "game/config/tasks/ConfigLimitTask.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {

int ConfigLimitTask::GetTriggerType() const {
    const List<int> numbers = UtilString::SplitToInt(triggerCondition, ',');
    return numbers.empty() ? 0 : numbers.front();
}

Shared<ConfigLimitTask> ConfigLimitTaskList::GetLimitTaskConfigByTaskType(int taskType) const {
    return FindBy(&ConfigLimitTask::finishCondition, taskType);
}

List<Shared<ConfigLimitTask>> ConfigLimitTaskList::GetLimitTaskConfigsByTriggerType(int triggerType) const {
    return FindAll([=](const auto& row) { return row.GetTriggerType() == triggerType; });
}

} // namespace Zandrel

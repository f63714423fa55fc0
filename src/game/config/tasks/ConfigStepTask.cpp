/*
 * Splits a task's text columns into types, targets and rewards, and answers questions about its
 * steps from those lists, which stay empty until a derived Parse calls ParseSteps.
 */
#include "game/config/tasks/ConfigStepTask.h"

#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {

void ConfigStepTask::ParseSteps(std::string_view taskTypes) {
    m_taskTypes = UtilString::SplitToInt(taskTypes, ',');
    m_targets = UtilString::SplitToInt(condition, ',');
    m_rewards = UtilString::SplitStr2Arr(reward, ';');
}

const List<int>& ConfigStepTask::GetTaskTypes() const {
    return m_taskTypes;
}

int ConfigStepTask::GetMaxStep() const {
    return m_targets.Count();
}

int ConfigStepTask::GetCondition(int index) const {
    // With targets 5, 10 and 20, index 7 becomes 2 and gives 20. Without targets it becomes -1,
    // which HasIndex rejects.
    const int step = std::min(index, GetMaxStep() - 1);
    return m_targets.HasIndex(step) ? m_targets[step] : 0;
}

int ConfigStepTask::GetMaxProgress() const {
    return GetCondition(GetMaxStep());
}

std::string ConfigStepTask::GetReward(int index) const {
    // The number of targets, not of rewards, sets the last step.
    const int step = std::min(index, GetMaxStep() - 1);
    return m_rewards.HasIndex(step) ? m_rewards[step] : "";
}

bool ConfigStepTask::Counts(int taskKey, const List<int>& parameters) const {
    return FeatureCalls::Get().taskCounts(m_taskTypes, taskKey, parameters);
}

} // namespace Zandrel

/*
 * Keeps an achievement's progress, capped at its maximum, and has the task logic turn it into the
 * figure that the current step's condition is held against.
 */
#include "game/activities/TaskLogic.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/AchievementRecords.h"

namespace Zandrel {

void DataUserAchievement::AddProgress(int num) {
    pr = std::min(Numbers::Narrow(int64_t{pr} + num), config->GetMaxProgress());
}

bool DataUserAchievement::IsComplete() const {
    return step == config->GetMaxStep();
}

int DataUserAchievement::GetProgress() const {
    return LogicMgr::Get()->m_TaskLogic->GetProgress(config->GetTaskTypes(), pr, true);
}

bool DataUserAchievement::IsCalimable() const {
    // Completion is tested first, so no condition is looked up for the final step.
    return !IsComplete() && GetProgress() >= config->GetCondition(step);
}

bool DataUserAchievement::CanEquip() const {
    return step != 0;
}

} // namespace Zandrel

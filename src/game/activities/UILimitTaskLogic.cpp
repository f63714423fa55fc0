/*
 * Tells whether the player's current limited task is ready to claim, by weighing the task in the
 * user data against its row in the limit_time_task config.
 */
#include "game/activities/UILimitTaskLogic.h"

#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"

namespace Zandrel {

bool UILimitTaskLogic::IsActivityValid() const {
    return false;
}

// False without a task, for one that is disabled or claimed, or when its config row is missing.
// With finishNumber 3, a finishPr of 2 gives false and 3 gives true.
bool UILimitTaskLogic::CheckLimitTask() const {
    const Shared<LimitTask> task = UserData().curLimitTask;
    if (!task || !task->enable || task->isClaimed == 1) return false;
    const auto config = Config::Get()->limit_time_task->Find(task->id);
    return config && task->finishPr >= config->finishNumber;
}

bool UILimitTaskLogic::IsExpired(const LimitTask& task) const {
    return false;
}

void UILimitTaskLogic::SendLimitTaskGetRewardReq(int taskId, Action<> callback) {
    callback();
}

void UILimitTaskLogic::Init() {}

void UILimitTaskLogic::ParseLimitTask(const std::string& json) {}

} // namespace Zandrel

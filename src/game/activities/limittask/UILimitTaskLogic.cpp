#include "game/activities/limittask/UILimitTaskLogic.h"

#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"

namespace Zandrel {

bool UILimitTaskLogic::IsActivityValid() const {
    return false;
}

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

bool UILimitTaskLogic::IsPopUpDue() const {
    const auto& user = UserData();
    const Shared<LimitTask> task = user.curLimitTask;
    if (!task || task->isClaimed != 0 || task->isTriger != 1 || !task->enable || user.enableLimitTask != 1)
        return false;
    if (ISavedPrefs::GetInt(ISavedPrefs::FirstTriggerLimitTask, 0, true) != 1) return false;
    const auto config = Config::Get()->limit_time_task->Find(task->id);
    return config && UtilTime::GetServerTime() < task->startTime + config->limitTime * UtilTime::HOUR_SECOND;
}

bool UILimitTaskLogic::ShowLimitTaskWindow(Action<> hideAction) {
    return false;
}

void UILimitTaskLogic::Init() {}

void UILimitTaskLogic::ParseLimitTask(const std::string& json) {}

} // namespace Zandrel

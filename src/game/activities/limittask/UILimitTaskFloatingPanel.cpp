#include "game/activities/limittask/UILimitTaskFloatingPanel.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/UserFeatureRecords.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitTaskFloatingPanel)

namespace {
constexpr int HourDigits = 1;
}

void UILimitTaskFloatingPanel::SetPanel(const Shared<LimitTask>& task) {
    curLimitTask = task;
    configLimitTask = task ? Config::Get()->limit_time_task->Find(task->id) : nullptr;
    OnFrame();
}

void UILimitTaskFloatingPanel::OnFrame() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    if (!curLimitTask || !configLimitTask || !tasks || !tasks->IsExpired(*curLimitTask)) return;
    const int end = curLimitTask->startTime + configLimitTask->limitTime * UtilTime::HOUR_SECOND;
    txtTime->SetLiteralText(UtilString::ConvertSeconds2(end - UtilTime::GetServerTime(), HourDigits));
}

} // namespace Zandrel

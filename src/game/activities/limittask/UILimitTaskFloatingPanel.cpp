#include "game/activities/limittask/UILimitTaskFloatingPanel.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/UserFeatureRecords.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitTaskFloatingPanel)

void UILimitTaskFloatingPanel::SetPanel(const Shared<LimitTask>& task) {
    curLimitTask = task;
    configLimitTask = task ? Config::Get()->limit_time_task->Find(task->id) : nullptr;
    OnFrame();
}

void UILimitTaskFloatingPanel::OnFrame() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    if (!curLimitTask || !tasks) return;
    if (const std::string left = tasks->TimeLeftText(*curLimitTask); !left.empty()) txtTime->SetLiteralText(left);
}

} // namespace Zandrel

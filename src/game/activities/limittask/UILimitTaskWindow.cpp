#include "game/activities/limittask/UILimitTaskWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitTaskWindow)

void UILimitTaskWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnAwsome->onClick.Add(this, &UILimitTaskWindow::OnClickAwsome);
}

void UILimitTaskWindow::ShowWindow(const Shared<LimitTask>& limitTask, Action<> hideCB) {
    Show();
    m_task = limitTask;
    m_taskConfig = Config::Get()->limit_time_task->Find(limitTask->id);
    SetPanel();
    hideCallBack = std::move(hideCB);
    TATools::SendPopupWindow(PopupId);
}

void UILimitTaskWindow::SetPanel() {
    if (!m_taskConfig) return txtDesc->SetLiteralText("");
    const int left = m_taskConfig->finishNumber - m_task->finishPr;
    txtDesc->SetText(m_taskConfig->taskDesc + (left > 1 ? "_plural" : "_singular"), left);
}

void UILimitTaskWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    if (!m_task || !tasks) return;
    if (const std::string left = tasks->TimeLeftText(*m_task); !left.empty()) txtTime->SetLiteralText(left);
}

void UILimitTaskWindow::OnClickAwsome() {
    Hide();
    if (ISavedPrefs::GetInt(ISavedPrefs::FirstTriggerLimitTask, 0, true) == 0)
        ISavedPrefs::SetInt(ISavedPrefs::FirstTriggerLimitTask, 1, true);
}

void UILimitTaskWindow::Hide() {
    UIPopupWindow::Hide();
    const Action<> done = hideCallBack;
    hideCallBack = {};
    done();
}

} // namespace Zandrel

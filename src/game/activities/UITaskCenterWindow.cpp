#include "game/activities/UITaskCenterWindow.h"

#include "engine/canvas/controls/Toggle.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/tasks/UITaskInfoWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/profile/AchievementLogic.h"

namespace Zandrel {
namespace {

constexpr float RefreshSeconds = 1;

} // namespace

REGISTER_COMPONENT(UITaskCenterWindow)

void UITaskCenterWindow::OnCreated() {
    UIWindow::OnCreated();
    imgTaskToggle->onValueChanged.Add(this, [this](bool on) {
        if (on) OnClickTask();
    });
    imgAchievementToggle->onValueChanged.Add(this, [this](bool on) {
        if (on) OnClickAchievement();
    });
}

void UITaskCenterWindow::Show() {
    UIWindow::Show();
    m_fDeltaTime = 0;
    ShowPage(true);
    uITaskInfoWindow->Show();
    UpdateShow();
}

void UITaskCenterWindow::OnFrame() {
    UIWindow::OnFrame();
    m_fDeltaTime += Time::Delta();
    if (m_fDeltaTime < RefreshSeconds) return;
    m_fDeltaTime = 0;
    UpdateShow();
}

void UITaskCenterWindow::UpdateShow() {
    const LogicMgr& logics = *LogicMgr::Get();
    ToggleTaskRedPoint->SetActive(logics.m_TaskCenterLogic->HasClaimableRewards());
    ToggleAchievementRedPoint->SetActive(logics.m_AchievementLogic->HasFinished());
    if (m_bShowTask) uITaskInfoWindow->UpdateShow();
}

void UITaskCenterWindow::RefreshShow(bool anim) {
    if (m_bShowTask) uITaskInfoWindow->RefreshPanel(anim);
    UpdateShow();
}

void UITaskCenterWindow::OnClickTask() {
    ShowPage(true);
}

void UITaskCenterWindow::OnClickAchievement() {
    ShowPage(false);
}

void UITaskCenterWindow::ShowPage(bool task) {
    m_bShowTask = task;
    uITaskInfoWindow->GetNode()->SetActive(task);
    uIAchievementNewWindow->SetActive(!task);
    imgTaskToggle->SetOnWithoutNotify(task);
    imgAchievementToggle->SetOnWithoutNotify(!task);
}

} // namespace Zandrel

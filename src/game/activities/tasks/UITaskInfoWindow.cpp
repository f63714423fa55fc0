#include "game/activities/tasks/UITaskInfoWindow.h"

#include "game/activities/tasks/UIDailyTaskItem.h"

namespace Zandrel {

REGISTER_COMPONENT(UITaskInfoWindow)

void UITaskInfoWindow::Show() {
    ShowPanel();
}

void UITaskInfoWindow::ShowPanel() {
    signinSlot->SetActive(false);
    uIDailyTaskPanel->RefreshShow();
}

void UITaskInfoWindow::UpdateShow() {
    uIDailyTaskPanel->UpdatePanel();
}

void UITaskInfoWindow::RefreshPanel(bool anim) {
    uIDailyTaskPanel->RefreshShow();
}

} // namespace Zandrel

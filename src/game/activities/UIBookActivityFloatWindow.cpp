#include "game/activities/UIBookActivityFloatWindow.h"

#include "game/ads/UIAdFreePanel.h"
#include "game/storywindows/tasks/UIHideOptionRewardPanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookActivityFloatWindow)

void UIBookActivityFloatWindow::HideAllFloat() {
    // TODO(activities): hide the floats once there are any.
}

void UIBookActivityFloatWindow::ShowEffectObject() {
    // TODO(activities): the floats' effect objects.
}

void UIBookActivityFloatWindow::HideEffectObject() {
    // TODO(activities): the floats' effect objects.
}

void UIBookActivityFloatWindow::ShowHideOptionReward(Vec3 worldPos, const std::string& awardStr) {
    rewardPanel->ShowHideOptionReward(worldPos, awardStr);
}

void UIBookActivityFloatWindow::OnActivated() {
    UIWindow::OnActivated();
    objAdFreePanel->Init();
}

void UIBookActivityFloatWindow::OnFrame() {
    UIWindow::OnFrame();
    objAdFreePanel->UpdateAdFreeEntrance();
}

void UIBookActivityFloatWindow::OnDeactivated() {
    UIWindow::OnDeactivated();
    objAdFreePanel->PanelOnDisable();
}

} // namespace Zandrel

#include "game/activities/floats/UIBookActivityFloatWindow.h"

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

} // namespace Zandrel

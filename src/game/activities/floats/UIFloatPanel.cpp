/*
 * Shows and hides one offer's float through its node's active state, and passes a tap on that
 * node's button, where it has one, to the virtual `OnClickItem`.
 */
#include "game/activities/floats/UIFloatPanel.h"

#include "engine/canvas/CanvasKit.h"

namespace Zandrel {

void UIFloatPanel::OnCreated() {
    if (const auto button = OwnNode().Get<Button>()) button->onClick.Add(this, &UIFloatPanel::OnClickItem);
}

void UIFloatPanel::ShowPanel() {
    OwnNode().SetActive(true);
}

void UIFloatPanel::HidePanel() {
    OwnNode().SetActive(false);
}

bool UIFloatPanel::IsShown() const {
    return OwnNode().IsActive();
}

} // namespace Zandrel

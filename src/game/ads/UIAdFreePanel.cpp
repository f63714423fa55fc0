#include "game/ads/UIAdFreePanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIAdFreePanel)

void UIAdFreePanel::Init() {
    OwnNode().SetActive(false);
}

void UIAdFreePanel::UpdateAdFreeEntrance() {}

void UIAdFreePanel::PanelOnDisable() {}

bool UIAdFreePanel::IsShown() const {
    return OwnNode().IsActive();
}

} // namespace Zandrel

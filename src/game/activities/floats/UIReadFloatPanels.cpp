#include "game/activities/floats/UIReadFloatPanels.h"

#include "game/events/signin/UISignInWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIReadAdShopFloatPanel)
REGISTER_COMPONENT(UIReadSignInFloatPanel)

void UIReadAdShopFloatPanel::OnClickItem() {
    // TODO(ads): AdLogic::ShowAdShopWindow("read"), which opens nothing for a reader either.
}

void UIReadSignInFloatPanel::OnClickItem() {
    UI::Get()->GetWindow<UISignInWindow>()->ShowWindow();
}

} // namespace Zandrel

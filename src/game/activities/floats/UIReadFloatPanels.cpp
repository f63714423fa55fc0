#include "game/activities/floats/UIReadFloatPanels.h"

namespace Zandrel {

REGISTER_COMPONENT(UIReadAdShopFloatPanel)
REGISTER_COMPONENT(UIReadSignInFloatPanel)

void UIReadAdShopFloatPanel::OnClickItem() {
    // TODO(ads): AdLogic::ShowAdShopWindow("read"), which opens nothing for a reader either.
}

void UIReadSignInFloatPanel::OnClickItem() {
    // TODO(events): UISignInWindow::ShowWindow with no hide action, once the sign-in windows exist.
}

} // namespace Zandrel

#include "game/activities/floats/UIReadFloatPanels.h"

#include "game/ads/AdLogic.h"
#include "game/kernel/LogicMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIReadAdShopFloatPanel)
REGISTER_COMPONENT(UIReadSignInFloatPanel)

void UIReadAdShopFloatPanel::OnClickItem() {
    LogicMgr::Get()->m_adLogic->ShowAdShopWindow("read");
}

void UIReadSignInFloatPanel::OnClickItem() {
    // TODO(events): UISignInWindow::ShowWindow with no hide action, once the sign-in windows exist.
}

} // namespace Zandrel

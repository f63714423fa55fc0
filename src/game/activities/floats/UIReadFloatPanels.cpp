/*
 * Each panel's tap goes straight to its feature: the ad shop through the ad logic, with "read"
 * passed along, and the sign-in window through UI.
 */
#include "game/activities/floats/UIReadFloatPanels.h"

#include "game/ads/AdLogic.h"
#include "game/events/signin/UISignInWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIReadAdShopFloatPanel)
REGISTER_COMPONENT(UIReadSignInFloatPanel)

void UIReadAdShopFloatPanel::OnClickItem() {
    LogicMgr::Get()->m_adLogic->ShowAdShopWindow("read");
}

void UIReadSignInFloatPanel::OnClickItem() {
    UI::Get()->GetWindow<UISignInWindow>()->ShowWindow();
}

} // namespace Zandrel

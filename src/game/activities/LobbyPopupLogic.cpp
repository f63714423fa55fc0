#include "game/activities/LobbyPopupLogic.h"

namespace Zandrel {

void LobbyPopupLogic::HideWindowCallBack(const Ref<UIWindow>& window) {}

} // namespace Zandrel

#include "game/activities/LobbyPopupLogic.h"

namespace Zandrel {

void LobbyPopupLogic::HideWindowCallBack(const Ref<UIWindow>& window) {}

void LobbyPopupLogic::CheckPopUp(EPopUpType type, Action<> endAction, Action<> emptyAction, Action<> interruptAction) {
    emptyAction();
}

void LobbyPopupLogic::InitLobbyPopUpLogic() {}

} // namespace Zandrel

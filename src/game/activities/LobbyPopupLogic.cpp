#include "game/activities/LobbyPopupLogic.h"

#include "game/activities/EPopUpType.h"
#include "game/resources/SpaceManager.h"

namespace Zandrel {

void LobbyPopupLogic::HideWindowCallBack(const Ref<UIWindow>& window) {}

void LobbyPopupLogic::CheckPopUp(EPopUpType type, Action<> endAction, Action<> emptyAction, Action<> interruptAction) {
    // TODO(activities): the configured queue. Until then the lobby's holds only the warning of a full phone.
    if (type == EPopUpType::Lobby && !SpaceManager::CheckSpace(endAction)) return;
    emptyAction();
}

void LobbyPopupLogic::InitLobbyPopUpLogic() {}

} // namespace Zandrel

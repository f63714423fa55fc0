#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EPopUpType;
class UIWindow;

/// The pop-ups that greet the player in the lobby.
// TODO(activities): idle.
class LobbyPopupLogic : public Object {
public:
    /// Looks at the queue again if the window was one of its own.
    void HideWindowCallBack(const Ref<UIWindow>& window);
    /// Shows the pop-ups of that moment in turn. Exactly one of the three is called.
    void CheckPopUp(EPopUpType type, Action<> endAction = {}, Action<> emptyAction = {}, Action<> interruptAction = {});
    void InitLobbyPopUpLogic();
};

} // namespace Zandrel

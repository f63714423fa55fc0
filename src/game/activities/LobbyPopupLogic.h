#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class UIWindow;

/// The pop-ups that greet the player in the lobby.
// TODO(activities): idle.
class LobbyPopupLogic : public Object {
public:
    /// Looks at the queue again if the window was one of its own.
    void HideWindowCallBack(const Ref<UIWindow>& window);
};

} // namespace Zandrel

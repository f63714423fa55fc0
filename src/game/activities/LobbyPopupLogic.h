#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The pop-ups that greet the player in the lobby.
// TODO(activities): idle.
class LobbyPopupLogic : public Object {};

} // namespace Zandrel

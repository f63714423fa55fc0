#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The state of the lobby's shell and its tabs.
// TODO(lobby): idle.
class LobbyLogic : public Object {};

} // namespace Zandrel

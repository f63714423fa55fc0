#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The model of the home page.
// TODO(lobby): idle.
class NewLobbyLogic : public Object {};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The offers that guide a new player.
// TODO(shop): idle.
class GuildLogic : public Object {};

} // namespace Zandrel

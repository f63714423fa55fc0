#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The rankings of players.
// TODO(profile): idle.
class UserRankLogic : public Object {};

} // namespace Zandrel

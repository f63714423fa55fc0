#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The player's own profile.
// TODO(profile): idle.
class ProfileLogic : public Object {};

} // namespace Zandrel

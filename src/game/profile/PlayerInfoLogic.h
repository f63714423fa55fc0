#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Other players' profiles.
// TODO(profile): idle.
class PlayerInfoLogic : public Object {};

} // namespace Zandrel

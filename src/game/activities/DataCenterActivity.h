#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The activity part of the player model.
// TODO(activities): idle.
class DataCenterActivity {};

} // namespace Zandrel

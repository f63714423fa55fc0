#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Leads from a promotion's key to its window.
// TODO(activities): idle.
class JumpLogic : public Object {};

} // namespace Zandrel

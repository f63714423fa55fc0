#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The hub that every feature reports task progress to.
// TODO(activities): idle.
class TaskLogic : public Object {};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The task centre and its daily tasks.
// TODO(activities): idle.
class TaskCenterLogic : public Object {};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Questions that span several activities.
// TODO(activities): idle.
class ActivityHelperLogic : public Object {};

} // namespace Zandrel

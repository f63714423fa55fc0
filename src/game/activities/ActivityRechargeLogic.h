#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The activities that count top-ups.
// TODO(activities): idle.
class ActivityRechargeLogic : public Object {};

} // namespace Zandrel

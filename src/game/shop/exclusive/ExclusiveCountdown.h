#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// Counts the time to the exclusive offers' next reset down in `label`, a second at a time, for as long as `owner`
/// lives; past the reset it shows zeros and stops. One countdown runs at a time: a new one replaces the last.
void CountDownToExclusiveReset(Object* owner, const Ref<Label>& label);

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The rule for offering ad-free reading.
// TODO(ads): idle.
class AdFreeDataLogic : public Object {};

} // namespace Zandrel

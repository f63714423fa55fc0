#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Completes purchases that were left unfinished.
// TODO(shop): idle.
class PayReOrderLogic : public Object {};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Moves an account to another way of signing in.
// TODO(social): idle.
class UITransferAccountLogic : public Object {};

} // namespace Zandrel

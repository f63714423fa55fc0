#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Services around the book being read.
// TODO(reader): idle.
class BookHelperLogic : public Object {};

} // namespace Zandrel

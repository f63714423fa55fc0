#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Sharing to other apps.
// TODO(social): idle.
class UIShareLogic : public Object {};

} // namespace Zandrel

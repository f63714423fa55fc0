#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The frames around head pictures.
// TODO(profile): idle.
class HeadFrameLogic : public Object {};

} // namespace Zandrel

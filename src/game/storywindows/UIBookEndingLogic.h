#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// What follows the end of a chapter.
// TODO(storywindows): idle.
class UIBookEndingLogic : public Object {};

} // namespace Zandrel

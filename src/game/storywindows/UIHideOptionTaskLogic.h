#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The tasks that unlock a book's hidden options.
// TODO(storywindows): idle.
class UIHideOptionTaskLogic : public Object {};

} // namespace Zandrel

#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Plays screen transitions by name.
// TODO(ui): idle.
class WindowTransitionManager : public PersistentSingleton<WindowTransitionManager> {};

} // namespace Zandrel

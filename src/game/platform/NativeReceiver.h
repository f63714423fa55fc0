#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Receives the host's callbacks.
// TODO(platform): idle.
class NativeReceiver : public PersistentSingleton<NativeReceiver> {};

} // namespace Zandrel

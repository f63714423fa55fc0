#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Receives the callbacks that only an iOS host makes.
// TODO(platform): idle.
class IOSReceiver : public PersistentSingleton<IOSReceiver> {};

} // namespace Zandrel

#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Receives the callbacks of the attribution service.
// TODO(platform): idle.
class AppsFlyerObject : public PersistentSingleton<AppsFlyerObject> {};

} // namespace Zandrel

#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The place where the offer wall shows.
class TapjoyPlacement : public Component {};

/// Drives the offer wall.
// TODO(ads): idle.
class TapjoyManager : public PersistentSingleton<TapjoyManager> {
public:
    Ref<TapjoyPlacement> tapjoyPlacement;
};

} // namespace Zandrel

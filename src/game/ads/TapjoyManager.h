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
    void Init();
    bool IsConnected();
    void SetUserID(const std::string& userId);
};

} // namespace Zandrel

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
    /// Opens the wall: 0, or above 0 when it cannot yet (not connected, no user id, no content ready).
    int ShowContent();
};

} // namespace Zandrel

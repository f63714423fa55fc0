#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The wardrobe's service, which also draws any player's avatar.
// TODO(wardrobe): idle.
class WardrobeMgr : public PersistentSingleton<WardrobeMgr> {
public:
    void Release();
};

} // namespace Zandrel

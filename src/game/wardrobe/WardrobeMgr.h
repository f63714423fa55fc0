#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The wardrobe's service, which also draws any player's avatar.
// TODO(wardrobe): idle.
class WardrobeMgr : public PersistentSingleton<WardrobeMgr> {
public:
    /// Passes over ids that are not the wardrobe's.
    void AddItem(int itemId, int count, bool isNotice);
    void Release();
};

} // namespace Zandrel

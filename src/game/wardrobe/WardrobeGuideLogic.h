#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The wardrobe's guide.
// TODO(wardrobe): idle.
class WardrobeGuideLogic : public Object {
public:
    /// Counts a choice towards the start of the guide.
    void RoleTrack();
    int mWardrobeGuideFinished = 0;
};

} // namespace Zandrel

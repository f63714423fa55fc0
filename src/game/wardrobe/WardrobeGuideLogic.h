#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The wardrobe's guide.
// TODO(wardrobe): idle.
class WardrobeGuideLogic : public Object {
public:
    /// Counts a choice towards the start of the guide.
    void RoleTrack();
    /// Shows the guide's next step, if it has one, and calls back once it is done.
    void CheckGuide(Action<> done);
    int mWardrobeGuideFinished = 0;
};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The event that dresses the lobby and the wardrobe in its own pictures.
class ActivityCoverLogic : public CustomActivityLogic {
public:
    /// The first image name of the activity while it runs; empty otherwise. Tables' keys with this prefix win.
    std::string GetCoverPrefix();
};

} // namespace Zandrel

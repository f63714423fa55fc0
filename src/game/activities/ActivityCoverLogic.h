#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The event that dresses the lobby in its own pictures.
// TODO(activities): idle.
class ActivityCoverLogic : public CustomActivityLogic {
public:
    /// The first image name of the activity that is valid now; empty without one.
    std::string GetCoverPrefix() const;
};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The ad rules of the player's segment, and the newer ad shops.
// TODO(ads): idle.
class UserLogic : public SystemActivityLogic {
public:
    /// Moves the player into another user layer.
    void SetUserType(const std::string& layer);
};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Inviting friends.
// TODO(social): idle.
class InviteLogic : public SystemActivityLogic {};

} // namespace Zandrel

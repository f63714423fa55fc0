#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Entering a friend's invitation code.
// TODO(social): idle.
class InviteCodeLogic : public SystemActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Follows and followers.
// TODO(profile): idle.
class FriendLogic : public Object {};

} // namespace Zandrel

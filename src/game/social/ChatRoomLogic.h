#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The chat room.
// TODO(social): idle.
class ChatRoomLogic : public SystemActivityLogic {};

} // namespace Zandrel

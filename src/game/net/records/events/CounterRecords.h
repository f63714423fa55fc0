#pragma once

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// A granted online-time step; the head's `_pt` times its props.
struct AccumOnlineTimeGetRewardRes : ResHeadDef {};

/// The reported seconds taken.
struct AccumOnlineTimeSyncTimeRes : ResHeadDef {};

} // namespace Zandrel

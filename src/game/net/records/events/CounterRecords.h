#pragma once

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// A granted online-time step; the head's `_pt` times its props.
struct AccumOnlineTimeGetRewardRes : ResHeadDef {};

/// The reported seconds taken.
struct AccumOnlineTimeSyncTimeRes : ResHeadDef {};

/// A claimed stage of the challenge.
struct HighQualityChoiceGetAwardRes : ResHeadDef {
    std::string awardStr;
    FIELDS(HighQualityChoiceGetAwardRes, awardStr)
};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The big reward for watching videos.
// TODO(ads): idle.
class VideoBigRewardLogic : public SystemActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The VIP trial.
// TODO(shop): idle.
class VipExperienceLogic : public SystemActivityLogic {};

} // namespace Zandrel

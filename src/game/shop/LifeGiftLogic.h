#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Gift packs by the age of the account.
// TODO(shop): idle.
class LifeGiftLogic : public SystemActivityLogic {};

} // namespace Zandrel

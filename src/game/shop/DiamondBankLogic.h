#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The diamond bank.
// TODO(shop): idle.
class DiamondBankLogic : public SystemActivityLogic {};

} // namespace Zandrel

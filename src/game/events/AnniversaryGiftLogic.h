#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The anniversary gift.
// TODO(events): idle.
class AnniversaryGiftLogic : public CustomActivityLogic {};

} // namespace Zandrel

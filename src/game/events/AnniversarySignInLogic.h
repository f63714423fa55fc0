#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The anniversary sign-in calendar.
// TODO(events): idle.
class AnniversarySignInLogic : public CustomActivityLogic {};

} // namespace Zandrel

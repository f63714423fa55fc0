#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The seven-day sign-in calendars.
// TODO(events): idle.
class SignInLogic : public SystemActivityLogic {};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataSevenDaySignin;

/// Claims the calendar's next day. An answer lost or garbled on its way back may follow the service's grant, so while
/// that day still shows unclaimed the claim goes once more as it went, and the service answers the repeat with its
/// first reply: the reward is shown and credited once, and a second tap is not refused as a changed calendar.
void ClaimNextSevenDaySignin(const Shared<DataSevenDaySignin>& data);

} // namespace Zandrel

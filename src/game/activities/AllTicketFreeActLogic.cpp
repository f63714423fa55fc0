#include "game/activities/AllTicketFreeActLogic.h"

namespace Zandrel {

bool AllTicketFreeActLogic::IsActivityEnable() {
    return false;
}

} // namespace Zandrel

#include "game/activities/AllTicketFreeActLogic.h"

namespace Zandrel {

bool AllTicketFreeActLogic::IsActivityEnable() {
    return false;
}

bool AllTicketFreeActLogic::HasFreeAct() const {
    return false;
}

bool AllTicketFreeActLogic::IsActivitiShow() const {
    return false;
}

} // namespace Zandrel

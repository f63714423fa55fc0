#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The event in which no chapter costs a ticket.
// TODO(activities): idle.
class AllTicketFreeActLogic : public CustomActivityLogic {
public:
    bool IsActivityEnable();
    bool HasFreeAct() const;
    /// May be shown, whether or not it runs now.
    bool IsActivitiShow() const;
};

} // namespace Zandrel

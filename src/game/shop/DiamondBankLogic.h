#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The diamond bank.
// TODO(shop): idle.
class DiamondBankLogic : public SystemActivityLogic {
public:
    void AddProcess(int count);
};

} // namespace Zandrel

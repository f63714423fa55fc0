#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The battle pass.
// TODO(events): idle.
class BattlePassLogic : public SystemActivityLogic {
public:
    void SelectBookOption(int addExp);
};

} // namespace Zandrel

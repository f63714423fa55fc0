#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The battle pass.
// TODO(events): idle.
class BattlePassLogic : public SystemActivityLogic {
public:
    void SelectBookOption(int addExp);
    void Init(int exp, int buyAdvanced, const List<int>& baseReward, const List<int>& advancedReward, int weekExp,
              int weekMax);
};

} // namespace Zandrel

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
    /// A line has been read: the floating box counts down to hiding.
    void MinusParagraph();

    /// The floating box stays for the next lines.
    bool m_bHoldBox = false;
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A window that shows a balance. `UtilUI` knows by the windows' names which of them to ask, and when.
class IBalanceDisplay {
public:
    /// Shows the wallet as it is now.
    virtual void RedrawBalances() = 0;
    /// Where icons of that currency fly to; empty when they do not.
    virtual Ref<Node> FlyTargetOf(int propId);
    /// Counts the currency up from `startNum`. By default it ends at once.
    virtual Routine CountUp(int propId, int addCount, int startNum);

protected:
    ~IBalanceDisplay() = default;
};

} // namespace Zandrel

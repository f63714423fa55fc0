/*
 * Lets a balance window implement just the redraw and skip the motion.
 */
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Zandrel {

Ref<Node> IBalanceDisplay::FlyTargetOf(int propId) {
    return {};
}

Routine IBalanceDisplay::CountUp(int propId, int addCount, int startNum) {
    co_return;
}

} // namespace Zandrel

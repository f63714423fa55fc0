/*
 * Takes the packs' schedule numbers and does nothing with them.
 */
#include "game/shop/GradientLogic.h"

namespace Zandrel {

void GradientLogic::Init(int giftNum, int buyDate, int startDate, int cycleDays) {}

} // namespace Zandrel

#include "game/shop/DiamondCardLogic.h"

namespace Zandrel {

void DiamondCardLogic::GetDiamondCardReward() {}

} // namespace Zandrel

#include "game/shop/DiamondBankLogic.h"

namespace Zandrel {

void DiamondBankLogic::AddProcess(int count) {}

} // namespace Zandrel

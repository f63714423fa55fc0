#include "game/shop/UIDiamondBankFloatPanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIDiamondBankFloatPanel)

} // namespace Zandrel

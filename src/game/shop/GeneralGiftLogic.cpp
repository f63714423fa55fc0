#include "game/shop/GeneralGiftLogic.h"

namespace Zandrel {

void GeneralGiftLogic::ParseGift(const List<GeneralGift>& gifts) {}

} // namespace Zandrel

#include "game/shop/LifeGiftLogic.h"

namespace Zandrel {

void LifeGiftLogic::ParseInfo(const std::string& json) {}

void LifeGiftLogic::Clear() {}

} // namespace Zandrel

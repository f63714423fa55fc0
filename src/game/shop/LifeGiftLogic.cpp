/*
 * Parsing and clearing are idle: neither touches any state of the logic.
 */
#include "game/shop/LifeGiftLogic.h"

namespace Zandrel {

void LifeGiftLogic::ParseInfo(const std::string& json) {}

void LifeGiftLogic::Clear() {}

std::string LifeGiftLogic::GetAllAward(int payId) {
    return "";
}

} // namespace Zandrel

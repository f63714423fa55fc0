/*
 * Keeps the exclusive offer off: IsEnable answers false, and the other methods do nothing.
 */
#include "game/shop/ExclusiveGiftLogic.h"

namespace Zandrel {

void ExclusiveGiftLogic::ParseInfo(const std::string& json) {}

void ExclusiveGiftLogic::InitResetTime() {}

void ExclusiveGiftLogic::StartTimer() {}

void ExclusiveGiftLogic::Clear() {}

bool ExclusiveGiftLogic::IsEnable() const {
    return false;
}

} // namespace Zandrel

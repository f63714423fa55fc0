#include "game/events/BonusRewardLogic.h"

namespace Zandrel {

void BonusRewardLogic::ParseInfo(const std::string& json) {}

void BonusRewardLogic::InitResetTime() {}

void BonusRewardLogic::StartTimer() {}

void BonusRewardLogic::Clear() {}

} // namespace Zandrel

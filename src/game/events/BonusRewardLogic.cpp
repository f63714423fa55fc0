#include "game/events/BonusRewardLogic.h"

namespace Zandrel {

void BonusRewardLogic::ParseInfo(const std::string& json) {}

void BonusRewardLogic::InitResetTime() {}

void BonusRewardLogic::StartTimer() {}

void BonusRewardLogic::Clear() {}

bool BonusRewardLogic::IsOpen() const {
    return false;
}

bool BonusRewardLogic::IsHaveFinished() const {
    return false;
}

void BonusRewardLogic::ShowNewBookTask() {}

void BonusRewardLogic::UpdateProgress(ETaskKey taskKey, int num) {}

} // namespace Zandrel

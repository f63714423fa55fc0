#include "game/profile/PlayerLevelLogic.h"

#include "game/config/Config.h"
#include "game/config/profile/ConfigPlayerLevel.h"

namespace Zandrel {

int PlayerLevelLogic::GetCurLevel() const {
    // TODO(profile): pass the player's experience.
    return Config::Get()->player_level->GetCurPlayerLevel(0);
}

void PlayerLevelLogic::TriggerReward() {}

void PlayerLevelLogic::SetPlayerLevelData(const std::string& json) {}

void PlayerLevelLogic::AddPlayerExp(ETaskKey taskKey, int num) {}

} // namespace Zandrel

#include "game/profile/PlayerLevelLogic.h"

namespace Zandrel {

void PlayerLevelLogic::TriggerReward() {}

} // namespace Zandrel

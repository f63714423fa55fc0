#include "game/profile/PlayerInfoLogic.h"

namespace Zandrel {

void PlayerInfoLogic::SetPlayInfoData(const Shared<PlayerInfoData>& info) {}

} // namespace Zandrel

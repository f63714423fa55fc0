#include "game/lobby/RedDotLogic.h"

namespace Zandrel {

void RedDotLogic::RefreshLobbyWindowRedDot() {}

} // namespace Zandrel

#include "game/lobby/NewLobbyLogic.h"

namespace Zandrel {

void NewLobbyLogic::UpdateTopBanner(int bookId) {}

} // namespace Zandrel

#include "game/events/BattlePassLogic.h"

namespace Zandrel {

void BattlePassLogic::SelectBookOption(int addExp) {}

} // namespace Zandrel

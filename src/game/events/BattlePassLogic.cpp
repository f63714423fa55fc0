#include "game/events/BattlePassLogic.h"

namespace Zandrel {

void BattlePassLogic::SelectBookOption(int addExp) {}

void BattlePassLogic::Init(int exp, int buyAdvanced, const List<int>& baseReward, const List<int>& advancedReward,
                           int weekExp, int weekMax) {}

void BattlePassLogic::MinusParagraph() {}

} // namespace Zandrel

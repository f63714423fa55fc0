/*
 * Takes a task key and a number and returns without touching state.
 */
#include "game/events/PremiumOptionLogic.h"

namespace Zandrel {

void PremiumOptionLogic::AddTask(ETaskKey taskKey, int num) {}

} // namespace Zandrel

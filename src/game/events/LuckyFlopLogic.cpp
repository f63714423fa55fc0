/*
 * AddTask takes a type and an amount and changes no state.
 */
#include "game/events/LuckyFlopLogic.h"

namespace Zandrel {

void LuckyFlopLogic::AddTask(int type, int num) {}

} // namespace Zandrel

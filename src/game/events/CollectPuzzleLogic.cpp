/*
 * AddDropPuzzles takes a count and leaves the event's state unchanged.
 */
#include "game/events/CollectPuzzleLogic.h"

namespace Zandrel {

void CollectPuzzleLogic::AddDropPuzzles(int count) {}

} // namespace Zandrel

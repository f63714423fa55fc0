/*
 * Counts event ids up from 1, a new one for each call.
 */
#include "game/kernel/events/GameEventArgs.h"

namespace Zandrel {

int GameEventArgs::NewEventId() {
    static int s_lastId = 0;
    return ++s_lastId;
}

} // namespace Zandrel

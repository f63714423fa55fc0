/*
 * Detaches nodes from their parent on start, keeping their place in the world.
 */
#include "game/widgets/effects/WorldEffect.h"

namespace Zandrel {

REGISTER_COMPONENT(WorldSlot)
REGISTER_COMPONENT(WorldEffect)

void WorldSlot::OnStarted() {
    OwnNode().SetParent({}, true);
}

void WorldEffect::OnStarted() {
    OwnNode().SetParent({}, true);
}

} // namespace Zandrel

/*
 * Counts `mLife` down by the frame time and destroys the node when it runs out; early hiding ends
 * in the same `Delete`.
 */
#include "game/widgets/layout/TimeDestroy.h"

#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(TimeDestroy)

void TimeDestroy::Reset() {
    mLife = life;
}

void TimeDestroy::Delete() {
    // Cleared first, so that an `OnDeactivated` during the destruction does not call `Delete`
    // again.
    mLife = 0;
    ResLoader::DestroyObject(GetNode());
}

void TimeDestroy::OnActivated() {
    Reset();
}

void TimeDestroy::OnDeactivated() {
    if (mLife > 0 && !OwnNode().IsBeingDestroyed()) Delete();
}

void TimeDestroy::OnFrame() {
    mLife -= Time::Delta();
    if (mLife <= 0) Delete();
}

} // namespace Zandrel

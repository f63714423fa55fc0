/*
 * Lets a relay take just the kinds of event whose signal has a listener.
 */
#include "engine/canvas/pointer/PointerRelay.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(PointerRelay)

bool PointerRelay::TakesEvent(EPointerEvent kind) const {
    // The order must match `EPointerEvent`.
    const std::array signals{&onDown, &onUp, &onClick, &onEnter, &onExit, &onBeginDrag, &onDrag, &onEndDrag, &onScroll};
    return signals[static_cast<int>(kind)]->HasListeners();
}

} // namespace Engine

/*
 * Reduces a drag's movement and a scroll view's setting to the same two directions, so that they
 * can be compared.
 */
#include "game/widgets/scrolling/DragDirection.h"

#include "engine/canvas/scroll/ScrollView.h"

namespace Zandrel {

EDragDirection DirectionOf(const PointerEvent& event) {
    return std::abs(event.delta.x) > std::abs(event.delta.y) ? EDragDirection::Horizontal : EDragDirection::Vertical;
}

EDragDirection DirectionOf(const ScrollView& view) {
    // A view that scrolls both ways counts as horizontal.
    return view.IsHorizontal() ? EDragDirection::Horizontal : EDragDirection::Vertical;
}

} // namespace Zandrel

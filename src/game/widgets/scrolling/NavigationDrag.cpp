/*
 * Turns pointer events into two signals, judging a swipe only when the drag ends.
 */
#include "game/widgets/scrolling/NavigationDrag.h"

namespace Zandrel {

REGISTER_COMPONENT(NavigationDrag)

void NavigationDrag::OnEndDrag(const PointerEvent& event) {
    constexpr float LeastSwipe = 100;
    // From 500 to 380 is 120 and fires; a rightward drag gives a negative distance and doesn't.
    if (event.pressPosition.x - event.position.x > LeastSwipe) triggerFunc();
}

void NavigationDrag::OnPointerClick(const PointerEvent& event) {
    clickFunc();
}

} // namespace Zandrel

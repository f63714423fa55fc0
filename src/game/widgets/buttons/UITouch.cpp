/*
 * Hands each pointer event to its callback and sums up a finished drag as one direction. The start
 * is remembered when the drag begins and compared with the end point after the plain end callback
 * has run.
 */
#include "game/widgets/buttons/UITouch.h"

namespace Zandrel {

REGISTER_COMPONENT(UITouch)

void UITouch::OnPointerClick(const PointerEvent& event) {
    OnPointerClickCallBack(event);
}

void UITouch::OnPointerDown(const PointerEvent& event) {
    OnPointerDownCallBack(event);
}

void UITouch::OnPointerUp(const PointerEvent& event) {
    OnPointerUpCallBack(event);
}

void UITouch::OnBeginDrag(const PointerEvent& event) {
    // The place of the press, so that the way covered before the drag began counts too.
    m_StartPoint = event.pressPosition;
    OnBeginDragCallBack(event);
}

void UITouch::OnDrag(const PointerEvent& event) {
    OnDragCallBack(event);
}

void UITouch::OnEndDrag(const PointerEvent& event) {
    OnEndDragCallBack(event);
    if (const MoveDirection move = OnCheckMove(m_StartPoint, event.position); move != MoveDirection::None)
        OnDragMoveCallBack(move);
}

MoveDirection UITouch::OnCheckMove(Vec2 start, Vec2 end) const {
    const Vec2 moved = end - start;
    // With limits of 30, a drag by (40, 90) gives Left, as x is tested first, and one by (10, -50)
    // gives Up. Exactly 30 is not enough.
    if (std::abs(moved.x) > m_fDragLimitX) return moved.x > 0 ? MoveDirection::Left : MoveDirection::Right;
    if (std::abs(moved.y) > m_fDragLimitY) return moved.y > 0 ? MoveDirection::Down : MoveDirection::Up;
    return MoveDirection::None;
}

} // namespace Zandrel

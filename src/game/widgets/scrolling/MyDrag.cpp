/*
 * Moves a button by the offset between it and the finger, taken in the canvas node's space when
 * the drag begins, and tints it until the pointer is released.
 */
#include "game/widgets/scrolling/MyDrag.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"

namespace Zandrel {

REGISTER_COMPONENT(MyDrag)

void MyDrag::OnBeginDrag(const PointerEvent& event) {
    m_bIsDragging = true;
    offset = OwnNode().AnchoredPosition() - Canvas::ScreenToLocal(*canvas, event.position);
    // Only an empty store is filled, so a second beginning before the release can't save the grey
    // as the button's own colour.
    if (!m_ownColor) m_ownColor = btnDebug->GetColor();
    btnDebug->SetColor(GreyColor);
}

void MyDrag::OnDrag(const PointerEvent& event) {
    OwnNode().SetAnchoredPosition(offset + Canvas::ScreenToLocal(*canvas, event.position));
}

void MyDrag::OnEndDrag(const PointerEvent& event) {
    m_bIsDragging = false;
    offset = {};
}

// Emptying the store lets the next drag read the colour afresh, and a tap without a drag changes
// no colour.
void MyDrag::OnPointerUp(const PointerEvent& event) {
    offset = {};
    // A tint left on after a tap would read as a button still held.
    if (m_ownColor) btnDebug->SetColor(*std::exchange(m_ownColor, std::nullopt));
}

void MyDrag::OnPointerExit(const PointerEvent& event) {
    OwnNode().SetLocalScale(imgNormalScale);
}

} // namespace Zandrel

#include "game/widgets/scrolling/MyDrag.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"

namespace Zandrel {

REGISTER_COMPONENT(MyDrag)

void MyDrag::OnBeginDrag(const PointerEvent& event) {
    m_bIsDragging = true;
    offset = OwnNode().AnchoredPosition() - Canvas::ScreenToLocal(*canvas, event.position);
    btnDebug->SetColor(GreyColor);
}

void MyDrag::OnDrag(const PointerEvent& event) {
    OwnNode().SetAnchoredPosition(offset + Canvas::ScreenToLocal(*canvas, event.position));
}

void MyDrag::OnEndDrag(const PointerEvent& event) {
    m_bIsDragging = false;
    offset = {};
}

void MyDrag::OnPointerUp(const PointerEvent& event) {
    offset = {};
    btnDebug->SetColor(BlueColor);
}

void MyDrag::OnPointerExit(const PointerEvent& event) {
    OwnNode().SetLocalScale(imgNormalScale);
}

} // namespace Zandrel

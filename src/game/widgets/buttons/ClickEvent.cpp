/*
 * Signals a tap unless a drag is under way or clicks are switched off, and forwards the drag
 * events to the scroll view if there is one.
 */
#include "game/widgets/buttons/ClickEvent.h"

#include "engine/canvas/scroll/ScrollView.h"

namespace Zandrel {

REGISTER_COMPONENT(ClickEvent)

void ClickEvent::SetClickState(bool on) {
    m_bSwitchClick = on;
}

void ClickEvent::OnBeginDrag(const PointerEvent& event) {
    m_bIsDragging = true;
    if (chatView) chatView->OnBeginDrag(event);
}

void ClickEvent::OnDrag(const PointerEvent& event) {
    if (chatView) chatView->OnDrag(event);
}

void ClickEvent::OnEndDrag(const PointerEvent& event) {
    m_bIsDragging = false;
    if (chatView) chatView->OnEndDrag(event);
}

void ClickEvent::OnPointerClick(const PointerEvent& event) {
    // The flag falls only in OnEndDrag, so a click that comes before it is dropped.
    if (!m_bIsDragging && m_bSwitchClick) OnClick();
}

} // namespace Zandrel

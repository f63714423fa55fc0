/*
 * Lets scroll views sit inside one another or inside a carousel. The direction of a drag is taken
 * once, when it begins, and compared with the view's own; each later event of the gesture follows
 * that result, either to the node found above or to the view's own scrolling. Listeners of the
 * drag phases hear only of events that the view handles itself.
 */
#include "game/widgets/scrolling/CustomScrollRect.h"

#include "engine/canvas/pointer/Pointer.h"
#include "game/widgets/carousels/CardCollection.h"

namespace Zandrel {

REGISTER_COMPONENT(ScrollRectEvent)
REGISTER_COMPONENT(CustomScrollRect)
REGISTER_COMPONENT(EvtScrollRect)

void ScrollRectEvent::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    OnBeginDragEvt(event);
}

void ScrollRectEvent::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    OnDragEvt(event);
}

void ScrollRectEvent::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    OnEndDragEvt(event);
}

void CustomScrollRect::OnCreated() {
    ScrollView::OnCreated();
    if (!m_Parent) FindParent();
}

void CustomScrollRect::OnStarted() {
    // A second try, for a view that had no scroll view above it when it was created.
    if (!m_Parent) FindParent();
}

void CustomScrollRect::FindParent() {
    m_Parent = {};
    m_carousel = {};
    // The climb ends at the first match, so only one of the two is set. On a node with both, the
    // scroll view wins.
    for (Ref<Node> above = OwnNode().Parent(); above && !m_Parent && !m_carousel; above = above->Parent()) {
        if (const Ref<ScrollView> view = above->Get<ScrollView>())
            m_Parent = view;
        else if (above->Get<CardCollection>())
            m_carousel = above;
    }
    m_Direction = DirectionOf(*this);
}

// True means that the event has been sent on and the caller must not scroll as well. Along the
// view's own direction, or with nobody above to take it, the answer is false.
bool CustomScrollRect::HandOn(EPointerEvent kind, const PointerEvent& event) const {
    if (m_BeginDragDirection == m_Direction) return false;
    if (m_Parent) {
        Pointer::Send(m_Parent->GetNode(), kind, event);
        return true;
    }
    // A carousel turns on drags alone; the wheel still scrolls the list.
    if (!m_carousel || kind == EPointerEvent::Scroll) return false;
    Pointer::Send(m_carousel, kind, event);
    return true;
}

void CustomScrollRect::OnBeginDrag(const PointerEvent& event) {
    // Must come before HandOn, which would otherwise judge by the previous drag.
    m_BeginDragDirection = DirectionOf(event);
    if (!HandOn(EPointerEvent::BeginDrag, event)) ScrollRectEvent::OnBeginDrag(event);
}

void CustomScrollRect::OnDrag(const PointerEvent& event) {
    // This comes before HandOn, so below the limit a drag across isn't passed on either. With a
    // limit of -50, content at -60 ignores drags.
    if (downLimit != 0 && HasContent() && Content()->AnchoredPosition().y < downLimit) return;
    if (!HandOn(EPointerEvent::Drag, event)) ScrollRectEvent::OnDrag(event);
}

void CustomScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!HandOn(EPointerEvent::EndDrag, event)) ScrollRectEvent::OnEndDrag(event);
}

void CustomScrollRect::OnScroll(const PointerEvent& event) {
    if (!HandOn(EPointerEvent::Scroll, event)) ScrollView::OnScroll(event);
}

void EvtScrollRect::OnEndDrag(const PointerEvent& event) {
    CustomScrollRect::OnEndDrag(event);
    // The direction still holds from the beginning of the drag, so a drag that went to the parent
    // gives no signal here.
    if (m_BeginDragDirection == m_Direction) OnDragEnd(event);
}

} // namespace Zandrel

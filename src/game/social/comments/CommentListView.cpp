/*
 * Splits drags between the list and the nearest drag handler above it. OnBeginDrag picks the
 * receiver once for the whole gesture; OnDrag and OnEndDrag follow that choice through
 * m_bDraggedAcross.
 */
#include "game/social/comments/CommentListView.h"

#include "engine/canvas/pointer/Pointer.h"

namespace Zandrel {

REGISTER_COMPONENT(CommentListView)

void CommentListView::OnStarted() {
    RecyclingList::OnStarted();
    m_dragHandler = FindDragHandler();
}

Ref<Node> CommentListView::FindDragHandler() const {
    // The search starts at the parent, so the list never finds itself, and gives an empty node
    // once it passes the root.
    Ref<Node> node = OwnNode().Parent();
    while (node && !node->Peek<IDrag>()) node = node->Parent();
    return node;
}

void CommentListView::OnBeginDrag(const PointerEvent& event) {
    if (!m_dragHandler) m_dragHandler = FindDragHandler();
    // With no handler the flag is false and the list takes the drag itself, whatever its
    // direction.
    m_bDraggedAcross = m_dragHandler && DirectionOf(event) != DirectionOf(*this);
    if (m_bDraggedAcross)
        Pointer::Send(m_dragHandler, EPointerEvent::BeginDrag, event);
    else
        RecyclingList::OnBeginDrag(event);
}

void CommentListView::OnDrag(const PointerEvent& event) {
    if (m_bDraggedAcross)
        Pointer::Send(m_dragHandler, EPointerEvent::Drag, event);
    else
        RecyclingList::OnDrag(event);
}

void CommentListView::OnEndDrag(const PointerEvent& event) {
    if (!m_bDraggedAcross) return RecyclingList::OnEndDrag(event);
    m_bDraggedAcross = false;
    Pointer::Send(m_dragHandler, EPointerEvent::EndDrag, event);
}

} // namespace Zandrel

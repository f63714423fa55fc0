/*
 * Passes drags across the view's direction to nodes above it, found by the role they fill rather
 * than by their type. The direction is fixed when a drag begins, and the later phases reuse it.
 * For each phase without a handler above, the view scrolls itself. After each frame the content
 * can also be held at its top.
 */
#include "game/widgets/scrolling/DragEventScrollRect.h"

#include "engine/canvas/pointer/Pointer.h"

namespace Zandrel {

REGISTER_COMPONENT(DragEventScrollRect)

template <class Role>
Ref<Node> DragEventScrollRect::FindParent() const {
    // Starting at the parent keeps a view from finding itself and sending its drags back to
    // itself.
    Ref<Node> node = OwnNode().Parent();
    while (node && !node->Peek<Role>()) node = node->Parent();
    return node;
}

void DragEventScrollRect::FindHandlers() {
    // Each role is searched for on its own, so the three may be different nodes. Handlers already
    // found are kept, so the second call, at the start, only fills gaps.
    if (!beginDragHandler) beginDragHandler = FindParent<IBeginDrag>();
    if (!dragHandler) dragHandler = FindParent<IDrag>();
    if (!endDragHandler) endDragHandler = FindParent<IEndDrag>();
    m_Direction = DirectionOf(*this);
}

void DragEventScrollRect::OnCreated() {
    ScrollView::OnCreated();
    FindHandlers();
}

void DragEventScrollRect::OnStarted() {
    FindHandlers();
}

bool DragEventScrollRect::IsDraggedAcross() const {
    return m_BeginDragDirection != m_Direction;
}

void DragEventScrollRect::OnBeginDrag(const PointerEvent& event) {
    // Without a handler the old direction stays, which does no harm to the choice below, as that
    // asks for a handler too.
    if (beginDragHandler) m_BeginDragDirection = DirectionOf(event);
    if (beginDragHandler && IsDraggedAcross())
        Pointer::Send(beginDragHandler, EPointerEvent::BeginDrag, event);
    else
        ScrollRectEvent::OnBeginDrag(event);
}

void DragEventScrollRect::OnDrag(const PointerEvent& event) {
    if (dragHandler && IsDraggedAcross())
        Pointer::Send(dragHandler, EPointerEvent::Drag, event);
    else
        ScrollRectEvent::OnDrag(event);
}

void DragEventScrollRect::OnEndDrag(const PointerEvent& event) {
    if (endDragHandler && IsDraggedAcross())
        Pointer::Send(endDragHandler, EPointerEvent::EndDrag, event);
    else
        ScrollRectEvent::OnEndDrag(event);
}

void DragEventScrollRect::OnLateFrame() {
    // The base goes first, so that the clamp acts on the position it leaves.
    ScrollView::OnLateFrame();
    if (!forceUp || !HasContent()) return;
    const Vec2 position = Content()->AnchoredPosition();
    // A y of -30 becomes 0, while a positive y, which is content scrolled up, is left alone.
    if (position.y < 0) Content()->SetAnchoredPosition({position.x, 0});
}

} // namespace Zandrel

/*
 * Joins a page and the list inside it into one scrolling surface. Before each step of a drag the
 * list asks whether the page has reached its bottom and whether it is itself at its top, and from
 * that either scrolls or sends the event to the handler above it. The page in turn refuses upward
 * drags once it is at its bottom. Both get their reference to the proxy only after it has set the
 * sizes at its start; until then the page never counts as being at its bottom.
 */
#include "game/widgets/scrolling/MultiScrollViewProxy.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(MultiScrollRectParent)
REGISTER_COMPONENT(MultiScrollRectChild)
REGISTER_COMPONENT(MultiScrollViewProxy)

namespace {

/// This near to an end counts as being there.
constexpr float TopSlack = 4, BottomSlack = 5;
constexpr float ScrollToTopSeconds = 0.1f;

// Stops the movement first, as leftover speed could carry the content away from its top again.
void RewindContent(ScrollView& view) {
    view.StopMovement();
    view.Content()->SetAnchoredPosition({view.Content()->AnchoredPosition().x, 0});
}

} // namespace

// The page

void MultiScrollRectParent::Init(const Ref<MultiScrollViewProxy>& proxy) {
    multiScrollViewProxy = proxy;
}

bool MultiScrollRectParent::IsAtBottom() const {
    return multiScrollViewProxy && multiScrollViewProxy->IsReachBottom();
}

bool MultiScrollRectParent::CanDrag(const PointerEvent& event) const {
    return !IsAtBottom() || event.delta.y <= 0;
}

void MultiScrollRectParent::OnBeginDrag(const PointerEvent& event) {
    m_BeginDragDirection = DirectionOf(event);
    // Decided once for the drag, so a page that reaches its bottom midway goes on taking it until
    // a new beginning is sent.
    m_bCanDrag = CanDrag(event);
    // Pulling the page down from its bottom brings the header back, so the list is rewound to be
    // at its top by then.
    if (IsAtBottom() && event.delta.y < 0) multiScrollViewProxy->GetChildScroll()->ScrollToTop();
    DragEventScrollRect::OnBeginDrag(event);
}

void MultiScrollRectParent::OnDrag(const PointerEvent& event) {
    if (m_bCanDrag) DragEventScrollRect::OnDrag(event);
}

void MultiScrollRectParent::OnScroll(const PointerEvent& event) {
    // The wheel bypasses the check made for drags, as m_bCanDrag only tells of the latest drag.
    ScrollView::OnScroll(event);
    OnSrollEvt(event);
}

// The list

void MultiScrollRectChild::Init(const Ref<MultiScrollViewProxy>& proxy) {
    multiScrollViewProxy = proxy;
}

// While the header shows, the page takes everything. Once it has gone, the list keeps upward
// steps, and gives downward ones to the page only when it is at its own top. A step without
// vertical movement counts as downward.
bool MultiScrollRectChild::SetTransfer(const PointerEvent& event) const {
    if (IsDraggedAcross()) return true;
    if (!multiScrollViewProxy) return false;
    return !multiScrollViewProxy->IsReachBottom() || (multiScrollViewProxy->IsReachTop() && event.delta.y <= 0);
}

void MultiScrollRectChild::ScrollToTop() {
    Tweens::ScrollY(this, 1, ScrollToTopSeconds);
}

void MultiScrollRectChild::OnBeginDrag(const PointerEvent& event) {
    // SetTransfer reads this direction, so it has to be set before the call and not left to the
    // base.
    m_BeginDragDirection = DirectionOf(event);
    m_bTrasnfer = SetTransfer(event);
    if (m_bTrasnfer && beginDragHandler)
        Pointer::Send(beginDragHandler, EPointerEvent::BeginDrag, event);
    else
        DragEventScrollRect::OnBeginDrag(event);
    // Fires for drags sent to the page as well, which the base never sees.
    OnBeginDragEvt(event);
}

void MultiScrollRectChild::OnDrag(const PointerEvent& event) {
    // When the other side's turn comes in mid-drag, this step becomes a new beginning for it, so
    // that it measures from here and not from where the finger went down. If the header leaves
    // during an upward drag, for example, the list takes over at this step.
    if (SetTransfer(event) != m_bTrasnfer) return OnBeginDrag(event);
    if (m_bTrasnfer && dragHandler)
        Pointer::Send(dragHandler, EPointerEvent::Drag, event);
    else
        DragEventScrollRect::OnDrag(event);
    OnDragEvt(event);
}

void MultiScrollRectChild::OnEndDrag(const PointerEvent& event) {
    if (m_bTrasnfer && endDragHandler)
        Pointer::Send(endDragHandler, EPointerEvent::EndDrag, event);
    else
        DragEventScrollRect::OnEndDrag(event);
    OnEndDragEvt(event);
}

void MultiScrollRectChild::OnScroll(const PointerEvent& event) {
    // The wheel goes where a drag that moves the content the same way would.
    m_BeginDragDirection = m_Direction;
    // The sign is flipped because wheel and finger run opposite ways: a scroll delta of -1 is
    // tested as a drag of 1, upward, which the list keeps once the header has gone.
    if (SetTransfer({.delta = -event.scrollDelta}) && dragHandler)
        Pointer::Send(dragHandler, EPointerEvent::Scroll, event);
    else
        ScrollView::OnScroll(event);
}

// The two together

void MultiScrollViewProxy::OnStarted() {
    // The heights read next are only right once pending layout has been done.
    Layout::Flush();
    SetScrollViewHeight(GetDefaultHeight());
    childScrollView->Init(this);
    parentScrollView->Init(this);
}

Ref<MultiScrollRectParent> MultiScrollViewProxy::GetParentScroll() const {
    return parentScrollView;
}

Ref<MultiScrollRectChild> MultiScrollViewProxy::GetChildScroll() const {
    return childScrollView;
}

void MultiScrollViewProxy::MoveToTop() {
    RewindContent(*parentScrollView);
    RewindContent(*childScrollView);
}

void MultiScrollViewProxy::MoveToBottom() {
    MoveToTop();
}

void MultiScrollViewProxy::EnableScroll() {
    parentScrollView->SetEnabled(true);
    childScrollView->SetEnabled(true);
}

void MultiScrollViewProxy::UnEnableScroll() {
    parentScrollView->SetEnabled(false);
    childScrollView->SetEnabled(false);
}

bool MultiScrollViewProxy::IsReachTop() const {
    // The content's y is 0 at the top and grows as the list is scrolled up.
    return childScrollView->Content()->AnchoredPosition().y <= TopSlack;
}

bool MultiScrollViewProxy::IsReachBottom() const {
    const Ref<Node> page = parentScrollView->Content();
    // Compares what is left of the page below the scrolled part with the view. With a page of 2500
    // and a view of 1920, a scroll of 576 leaves 1924, below 1925, and counts as the bottom; 575
    // doesn't.
    return page->Size().y - page->AnchoredPosition().y < parentScrollView->Viewport()->Size().y + BottomSlack;
}

float MultiScrollViewProxy::GetDefaultHeight() const {
    return OwnNode().Size().y - fixedPanel->Size().y;
}

void MultiScrollViewProxy::SetScrollViewHeight(float height) {
    childScrollView->OwnNode().SetHeight(height);
    // With the default height the bar cancels out, and the content is the header plus this node's
    // height. For a node of 1900, a bar of 100 and a header of 500, the list gets 1800 and the
    // content 2400, so a view as tall as the node can scroll by just the header.
    parentScrollView->Content()->SetHeight(topPanel->Size().y + height + fixedPanel->Size().y);
}

} // namespace Zandrel

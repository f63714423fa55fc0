/*
 * Takes the queued input at the input phase, feeds it to one shared gesture and turns that gesture
 * into calls on the components of the nodes it hits. A press works out which node is owed each
 * later event, a move updates the hover and may start a drag, and a release or cancel pays out
 * what is still owed. The wheel bypasses the gesture and goes upward from the node it is turned
 * over. Small delivery functions both test a component for an interface and call it, so finding a
 * handler and sending to it apply the same test.
 */
#include "engine/canvas/pointer/Pointer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/gfx/InputQueue.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

using enum EPointerEvent;

/// Without an event it only tells whether the component has the interface.
using Delivery = bool (*)(Component& component, const PointerEvent* event);

template <class Handler, void (Handler::*Method)(const PointerEvent&)>
bool Deliver(Component& component, const PointerEvent* event) {
    // A cast across the hierarchy, as the interfaces do not derive from `Component`; the
    // component's real class decides.
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && event) Guarded([&] { (handler->*Method)(*event); });
    return handler;
}

/// In the order of `EPointerEvent`.
constexpr std::array<Delivery, 9> Deliveries{
    Deliver<IPointerDown, &IPointerDown::OnPointerDown>,
    Deliver<IPointerUp, &IPointerUp::OnPointerUp>,
    Deliver<IPointerClick, &IPointerClick::OnPointerClick>,
    Deliver<IPointerEnter, &IPointerEnter::OnPointerEnter>,
    Deliver<IPointerExit, &IPointerExit::OnPointerExit>,
    Deliver<IBeginDrag, &IBeginDrag::OnBeginDrag>,
    Deliver<IDrag, &IDrag::OnDrag>,
    Deliver<IEndDrag, &IEndDrag::OnEndDrag>,
    Deliver<IScroll, &IScroll::OnScroll>,
};

List<Ref<Component>> HandlersOn(const Ref<Node>& node, EPointerEvent kind) {
    List<Ref<Component>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->OwnedComponents()) {
        if (!component->IsActiveAndEnabled() || !Deliveries[static_cast<int>(kind)](*component, nullptr)) continue;
        // The filter can only narrow the choice: it is asked after the interface was found, and a
        // component without one takes each event that it has an interface for.
        const auto* filter = dynamic_cast<const IPointerFilter*>(component.get());
        if (!filter || filter->TakesEvent(kind)) handlers.push_back(component.get());
    }
    return handlers;
}

// The handlers were collected beforehand, so each is checked again right before its call; an
// earlier one may have disabled it.
void DeliverToAll(const List<Ref<Component>>& handlers, Delivery delivery, const PointerEvent& event) {
    for (const Ref<Component>& handler : handlers)
        if (handler && handler->IsActiveAndEnabled()) delivery(*handler, &event);
}

// The kinds are tried in turn over the whole way up, so a `Down` handler on a distant ancestor
// wins over a `Click` handler on the hit node itself.
Ref<Node> FirstHandler(const Ref<Node>& from, std::initializer_list<EPointerEvent> kinds) {
    for (EPointerEvent kind : kinds)
        if (Ref<Node> node = Pointer::FindHandler(from, kind)) return node;
    return {};
}

/// The one finger, from a press to its release. Each target is cleared before its last event is sent, so a handler
/// may end the gesture at any point.
class Gesture {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    void CancelClick() { m_click = {}; }

    bool IsDown() const { return m_down; }
    const PointerEvent& Event() const { return m_event; }

private:
    // Takes the node by value and sends a copy of the event, as a handler may cancel the gesture
    // and so change both members during the call.
    void Send(Ref<Node> node, EPointerEvent kind) const { Pointer::Send(node, kind, PointerEvent(m_event)); }
    void Hover(const Ref<Node>& hit);
    void StartDrag();
    void End();

    PointerEvent m_event;
    bool m_down = false;
    double m_pressTime = 0;
    /// Who is owed each event.
    Ref<Node> m_up, m_click, m_beginDrag, m_drag, m_endDrag, m_entered, m_exit;
};

void Gesture::Press(Vec2 position) {
    // A press without a release of the one before ends the old gesture, without a click.
    Cancel();
    const Ref<Node> hit = Pointer::HitTest(position);
    const Ref<Node> pressed = FirstHandler(hit, {Down, Click, Up});
    // Compares with the press before, so it must come before `m_event` and `m_pressTime` are
    // replaced. Presses on one node at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, since each is
    // timed from its predecessor.
    const bool repeated = pressed == m_event.pressed && Time::Real() - m_pressTime < Pointer::MultiClickSeconds;
    m_event = {.position = position,
               .pressPosition = position,
               .clickCount = repeated ? m_event.clickCount + 1 : 1,
               .pressed = pressed,
               .pressHit = hit,
               .hit = hit};
    m_pressTime = Time::Real();
    m_down = true;
    m_up = pressed;
    m_click = Pointer::FindHandler(hit, Click);
    m_beginDrag = Pointer::FindHandler(hit, BeginDrag);
    m_drag = Pointer::FindHandler(hit, Drag);
    m_endDrag = Pointer::FindHandler(hit, EndDrag);

    // Listeners and handlers may block the pointer or cancel the gesture, so `m_down` is asked
    // again before each further step.
    Pointer::OnAnyPress()(m_event);
    if (m_down) Hover(hit);
    if (m_down) Send(pressed, Down);
    if (m_down) DeliverToAll(HandlersOn(m_drag, Drag), Deliver<IDrag, &IDrag::OnDragPossible>, m_event);
}

void Gesture::Move(Vec2 position) {
    if (!m_down || position == m_event.position) return;
    m_event.delta = position - m_event.position;
    m_event.position = position;
    m_event.hit = Pointer::HitTest(position);
    Hover(m_event.hit);
    // Measured from the press and not from the last move: after a press at (100, 100), (110, 110)
    // is 14.1 units away and no drag yet, (112, 112) is 17 and starts one.
    if (m_down && !m_event.dragging && (position - m_event.pressPosition).Length() >= Pointer::DragThreshold)
        StartDrag();
    // The move that starts a drag sends `Drag` right after `BeginDrag`, both with the whole way
    // since the press. `End` clears `dragging`, so nothing follows if a handler ended the gesture.
    if (m_event.dragging) Send(m_drag, Drag);
}

void Gesture::StartDrag() {
    // Without a taker for any drag event the gesture never becomes a drag, and a click stays
    // possible however far the finger goes.
    const Ref<Node> dragger = m_drag ? m_drag : m_beginDrag ? m_beginDrag : m_endDrag;
    if (!dragger) return;
    m_event.dragging = true;
    m_event.delta = m_event.position - m_event.pressPosition;
    // A node that takes both drags and clicks keeps its click; on any other node the drag calls it
    // off and sends `Up` early.
    if (m_click != dragger) CancelClick();
    Send(m_beginDrag, BeginDrag);
    if (m_up != dragger) Send(std::exchange(m_up, {}), Up);
}

void Gesture::Release(Vec2 position) {
    // The last stretch counts as a move and may still start a drag, or a handler may end the
    // gesture in it.
    Move(position);
    if (!m_down) return;
    m_event.hit = Pointer::HitTest(position);
    // Compares the nodes that take the click, not those hit: pressing a button's label and
    // releasing on its icon still clicks the button.
    if (Pointer::FindHandler(m_event.hit, Click) != m_click) CancelClick();
    End();
}

void Gesture::Cancel() {
    CancelClick();
    if (m_down) End();
}

void Gesture::End() {
    // Cleared first, so a `Cancel` from one of these handlers cannot end the gesture twice; from
    // `Up` it still drops the click.
    m_down = false;
    Send(std::exchange(m_up, {}), Up);
    Send(std::exchange(m_click, {}), Click);
    if (m_event.dragging) Send(std::exchange(m_endDrag, {}), EndDrag);
    m_event.dragging = false;
    Hover({});
}

void Gesture::Hover(const Ref<Node>& hit) {
    const Ref<Node> entered = Pointer::FindHandler(hit, Enter), exit = Pointer::FindHandler(hit, Exit);
    // Enter and exit may belong to different nodes, so they are tracked apart. The old node hears
    // its exit before the new one is entered, and moving between children of one handler sends
    // neither.
    if (exit != m_exit) Send(std::exchange(m_exit, exit), Exit);
    if (std::exchange(m_entered, entered) != entered) Send(entered, Enter);
}

Gesture s_gesture;
bool s_blocked = false;

void TurnWheel(const InputEvent& input) {
    const Ref<Node> hit = Pointer::HitTest(input.position);
    const PointerEvent event{
        .position = input.position, .pressPosition = input.position, .scrollDelta = input.wheel, .hit = hit};
    Pointer::SendUpward(hit, Scroll, event);
}

void Route(const InputEvent& input) {
    switch (input.kind) {
        case InputEvent::EKind::PointerDown: return s_gesture.Press(input.position);
        case InputEvent::EKind::PointerMove: return s_gesture.Move(input.position);
        case InputEvent::EKind::PointerUp: return s_gesture.Release(input.position);
        case InputEvent::EKind::PointerCancel: return s_gesture.Cancel();
        case InputEvent::EKind::Wheel: return TurnWheel(input);
        default: return;
    }
}

void RouteInput() {
    // Runs over a copy, so handlers may touch the queue. The block is checked for each event, so
    // one set by a handler also drops the rest of this batch.
    for (const InputEvent& input : List(InputQueue::Events()))
        if (!s_blocked) Guarded([&] { Route(input); });
}

void Forget() {
    // Drops the gesture without sending anything, unlike `Cancel`.
    s_gesture = {};
    s_blocked = false;
}

// The variable exists for its initializer, which joins the loop's phases during static
// initialization.
[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Input, RouteInput) && Loop::Join(EPhase::Reset, Forget) &&
                                       Loop::Join(EPhase::Pause, [] { s_gesture.Cancel(); });

} // namespace

Ref<Node> Pointer::HitTest(Vec2 screen) {
    // Pending layout is applied first, so the test sees nodes where they now belong.
    Layout::Flush();
    return Canvas::HitTest(screen);
}

Ref<Node> Pointer::FindHandler(const Ref<Node>& from, EPointerEvent kind) {
    Ref<Node> node = from;
    while (node && HandlersOn(node, kind).empty()) node = node->Parent();
    return node;
}

bool Pointer::Send(const Ref<Node>& node, EPointerEvent kind, const PointerEvent& event) {
    const List<Ref<Component>> handlers = HandlersOn(node, kind);
    DeliverToAll(handlers, Deliveries[static_cast<int>(kind)], event);
    return !handlers.empty();
}

bool Pointer::SendUpward(const Ref<Node>& from, EPointerEvent kind, const PointerEvent& event) {
    return Send(FindHandler(from, kind), kind, event);
}

void Pointer::SetBlocked(bool blocked) {
    // Set before the cancel, so handlers that get their last events from it already find the
    // pointer blocked.
    s_blocked = blocked;
    if (blocked) s_gesture.Cancel();
}

bool Pointer::IsBlocked() {
    return s_blocked;
}

bool Pointer::IsDown() {
    return s_gesture.IsDown();
}

const PointerEvent& Pointer::Current() {
    return s_gesture.Event();
}

void Pointer::CancelClick() {
    s_gesture.CancelClick();
}

Signal<const PointerEvent&>& Pointer::OnAnyPress() {
    // Made on first use, so static initializers in other sources can already subscribe.
    static Signal<const PointerEvent&> signal;
    return signal;
}

} // namespace Engine

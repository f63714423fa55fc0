#pragma once

#include "engine/scene/Node.h"

namespace Engine {

enum class EPointerEvent { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll };

/// Positions are in screen units, y up; `Canvas::ScreenToLocal` converts them.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The move since the last event. At the beginning of a drag it is the whole move since the press.
    Vec2 delta;
    /// Wheel notches; y is positive away from the user.
    Vec2 scrollDelta;
    /// 2 for the second of two quick presses on one node, and so on.
    int clickCount = 0;
    bool dragging = false;
    /// The node that took the press, the one that was hit by it, and the one under the pointer now.
    Ref<Node> pressed;
    Ref<Node> pressHit;
    Ref<Node> hit;
};

// A running component takes an event by having its interface. Each event goes to the nearest node that takes it, from
// the node that was hit upward, and there to every component that does.

struct IPointerDown {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
/// Goes to the pressed node wherever the pointer is, and early if another node takes the gesture as a drag.
struct IPointerUp {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
/// After the release, if that is over the same node as the press and no other node took a drag.
struct IPointerClick {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
/// The pointer is a finger: it enters only while it is down, and exits when it is lifted.
struct IPointerEnter {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct IPointerExit {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
struct IBeginDrag {
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
struct IDrag {
    /// At the press that may become its drag, whoever takes the press itself.
    virtual void OnDragPossible(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
};
struct IEndDrag {
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};
/// The wheel.
struct IScroll {
    virtual void OnScroll(const PointerEvent& event) = 0;
};
/// Lets a component pass on events whose interface it has.
struct IPointerFilter {
    virtual bool TakesEvent(EPointerEvent kind) const = 0;
};

} // namespace Engine

#pragma once

#include "engine/canvas/pointer/PointerEvent.h"

/// Turns the input queue's presses, moves and wheel turns into events for the nodes they hit, at `EPhase::Input`.
namespace Engine::Pointer {

/// Screen units that a press must travel to become a drag.
constexpr float DragThreshold = 16;
/// The longest time between two presses that count as a series.
constexpr float MultiClickSeconds = 0.3f;

/// The topmost node that takes a touch at this point of the screen; empty when there is none.
Ref<Node> HitTest(Vec2 screen);
/// The nearest node, from this one upward, that takes such an event; empty when there is none.
Ref<Node> FindHandler(const Ref<Node>& from, EPointerEvent kind);
/// Gives the event to that node's handlers, and tells whether it has any. An empty node has none.
bool Send(const Ref<Node>& node, EPointerEvent kind, const PointerEvent& event);
/// Gives it to the nearest node that takes it. To pass an event on, start from the parent.
bool SendUpward(const Ref<Node>& from, EPointerEvent kind, const PointerEvent& event);

/// While blocked no node gets any event, and a gesture under way ends without a click.
void SetBlocked(bool blocked);
bool IsBlocked();

bool IsDown();
/// The gesture under way, or the last one.
const PointerEvent& Current();
/// Keeps the gesture under way from ending in a click.
void CancelClick();
/// Before the handlers of each press, wherever it lands; `hit` may be empty.
Signal<const PointerEvent&>& OnAnyPress();

} // namespace Engine::Pointer

#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"

namespace Engine {

/// A touch area with a signal for each pointer event. It takes only the events that have a listener, so one that
/// listens for clicks leaves drags to the scroll view around it.
class PointerRelay : public TouchArea,
                     public IPointerFilter,
                     public IPointerDown,
                     public IPointerUp,
                     public IPointerClick,
                     public IPointerEnter,
                     public IPointerExit,
                     public IBeginDrag,
                     public IDrag,
                     public IEndDrag,
                     public IScroll {
public:
    using Event = Signal<const PointerEvent&>;
    Event onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onScroll;

    /// A subclass that overrides the handlers instead of listening overrides this too.
    bool TakesEvent(EPointerEvent kind) const override;

    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
    void OnScroll(const PointerEvent& event) override { onScroll(event); }
};

} // namespace Engine

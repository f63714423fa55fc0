#pragma once

#include "engine/canvas/scroll/ScrollView.h"
#include "game/widgets/scrolling/DragDirection.h"

namespace Zandrel {

/// A scroll view that tells of each phase of a drag, after it has handled it.
class ScrollRectEvent : public ScrollView {
public:
    Action<const PointerEvent&> OnBeginDragEvt, OnDragEvt, OnEndDragEvt;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

/// A scroll view that hands the drags across its own direction to the scroll view around it, such as a shelf on a page,
/// or to the carousel around it, such as a list on a page of tabs that a swipe turns.
class CustomScrollRect : public ScrollRectEvent {
public:
    using Direction = EDragDirection;

    /// Takes the nearest scroll view or carousel above, as it does by itself unless it has been given a scroll view.
    void FindParent();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    OptionalRef<ScrollView> m_Parent;
    /// Found together with the parent; a template that names the parent names this too.
    Direction m_Direction = Direction::Vertical;
    /// Unless 0, drags are ignored while the content lies below this height.
    float downLimit = 0;
    FIELDS(CustomScrollRect, m_Parent, m_Direction, downLimit)

protected:
    void OnCreated() override;
    void OnStarted() override;

    Direction m_BeginDragDirection = Direction::Vertical;

private:
    /// The carousel that takes the drags across, when no scroll view lies nearer above.
    Ref<Node> m_carousel;

    /// True if the event was the parent's.
    bool HandOn(EPointerEvent kind, const PointerEvent& event) const;
};

/// Also tells when a drag in its own direction has ended.
class EvtScrollRect : public CustomScrollRect {
public:
    Signal<const PointerEvent&> OnDragEnd;

    void OnEndDrag(const PointerEvent& event) override;
};

} // namespace Zandrel

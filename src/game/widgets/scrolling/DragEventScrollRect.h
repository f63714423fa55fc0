#pragma once

#include "game/widgets/scrolling/CustomScrollRect.h"

namespace Zandrel {

/// A scroll view that hands the drags across its own direction to whatever takes drags above it, such as a carousel.
class DragEventScrollRect : public ScrollRectEvent {
public:
    using Direction = EDragDirection;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Keeps the content from being pulled below its top.
    bool forceUp = false;
    FIELDS(DragEventScrollRect, forceUp)

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    bool IsDraggedAcross() const;

    Ref<Node> beginDragHandler, dragHandler, endDragHandler;
    Direction m_Direction = Direction::Vertical;
    Direction m_BeginDragDirection = Direction::Vertical;

private:
    /// The nearest node above with a component in that role.
    template <class Role>
    Ref<Node> FindParent() const;
    void FindHandlers();
};

} // namespace Zandrel

#pragma once

#include "engine/canvas/scroll/RecyclingList.h"
#include "game/kernel/Prelude.h"
#include "game/widgets/scrolling/DragDirection.h"

namespace Zandrel {

/// A comment list that lies on a card of a carousel: a drag across the list turns the carousel instead of
/// scrolling, so that a sideways swipe over the rows goes to the other tab.
class CommentListView : public RecyclingList {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnStarted() override;
    /// The nearest node above that takes drags; none for a list that lies on no carousel.
    Ref<Node> FindDragHandler() const;

    Ref<Node> m_dragHandler;
    bool m_bDraggedAcross = false;
};

} // namespace Zandrel

#pragma once

#include "engine/canvas/layout/Alignment.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Sizes and places the active children of its node. Along an axis on which the node has no size of its own, is not
/// stretched by its anchors and is not in a group itself, the node hugs its content.
class LayoutGroup : public LayoutComponent, public ILayoutSource {
public:
    Insets Padding() const { return m_padding; }
    void SetPadding(Insets padding) { Change(m_padding, padding); }
    EAlignment Alignment() const { return m_align; }
    void SetAlignment(EAlignment alignment) { Change(m_align, alignment); }

    /// The children that it lays out, in the order of their places.
    List<Node*> Members() const;
    virtual void Arrange(const List<Node*>& members, int axis) = 0;

    SizeHint Measure(int axis) final;
    ELayoutRank LayoutRank() const final { return ELayoutRank::Group; }
    void FitSelf(int axis) final;

protected:
    explicit LayoutGroup(EAlignment alignment) : m_align(alignment) {}

    /// Without the padding.
    virtual SizeHint MeasureMembers(const List<Node*>& members, int axis) = 0;
    float InnerSize(int axis) const;
    /// Where content of this size starts, from the left or top edge.
    float StartOf(int axis, float contentSize) const;

private:
    void OnChildrenChanged() override { MarkDirty(); }

    Insets m_padding;
    EAlignment m_align;
    /// The last child takes the first place.
    bool m_reverse = false;
    FIELDS(LayoutGroup, m_padding, m_align, m_reverse)

    SizeHint m_measured[2];
    uint64_t m_measuredAt[2] = {};
};

} // namespace Engine

#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Children one after the other. A child keeps a size of its own and otherwise takes its preferred one; those with a
/// `flex` share what is left; when a row is too narrow, texts give way and wrap.
class LinearGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { Change(m_spacing, spacing); }
    /// Children without a size of their own fill the group across its direction.
    void SetStretch(bool stretch) { Change(m_stretch, stretch); }
    /// Every child without a size of its own counts as having a `flex` of 1.
    void SetExpand(bool expand) { Change(m_expand, expand); }
    /// When off, children are only placed, at whatever size they have.
    void SetControlSize(bool control) { Change(m_controlSize, control); }

    void Arrange(const List<Node*>& members, int axis) final;

protected:
    LinearGroup(int axis, EAlignment alignment, bool stretch)
        : LayoutGroup(alignment), m_stretch(stretch), m_axis(axis) {}

private:
    SizeHint MeasureMembers(const List<Node*>& members, int axis) final;
    /// With nothing left unsaid.
    SizeHint HintOf(Node& member, int axis) const;
    float Gaps(int memberCount) const;
    void ArrangeAlong(const List<Node*>& members);
    void ArrangeAcross(const List<Node*>& members);

    float m_spacing = 0;
    bool m_stretch;
    bool m_expand = false;
    bool m_controlSize = true;
    FIELDS(LinearGroup, m_spacing, m_stretch, m_expand, m_controlSize)

    int m_axis;
};

/// From left to right, each child centred in the height.
class Row : public LinearGroup {
public:
    Row() : LinearGroup(0, EAlignment::Left, false) {}
};

/// From the top down. Children stretch across it, or are centred if they have a width of their own.
class Column : public LinearGroup {
public:
    Column() : LinearGroup(1, EAlignment::Top, true) {}
};

} // namespace Engine

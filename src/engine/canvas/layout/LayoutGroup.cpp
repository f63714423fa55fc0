/*
 * What groups have in common: which children count, the padding around their measured size, and
 * where aligned content starts. Subclasses supply MeasureMembers and Arrange and leave the padding
 * to Measure, InnerSize and StartOf.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutPass.h"

namespace Engine {

List<Node*> LayoutGroup::Members() const {
    List<Node*> members;
    for (const auto& child : OwnNode().OwnedChildren())
        if (child->IsActiveSelf() && !LayoutPass::IsIgnored(*child)) members.push_back(child.get());
    if (m_reverse) std::ranges::reverse(members);
    return members;
}

SizeHint LayoutGroup::Measure(int axis) {
    SizeHint& hint = m_measured[axis];
    // The stamp moves on before each axis of a rebuild, so a nested group that is asked several
    // times in one pass measures its members once.
    if (m_measuredAt[axis] == LayoutPass::Stamp()) return hint;
    hint = MeasureMembers(Members(), axis);
    hint.preferred += m_padding.Total(axis);
    // A negative minimum says nothing, and added padding could turn it into a real one.
    if (hint.min >= 0) hint.min += m_padding.Total(axis);
    m_measuredAt[axis] = LayoutPass::Stamp();
    return hint;
}

void LayoutGroup::FitSelf(int axis) {
    Node& node = OwnNode();
    // A group that is switched off, to move its children by hand, leaves them the widths that it gave them.
    const LayoutGroup* outer = node.ParentPointer() ? node.ParentPointer()->Peek<LayoutGroup>() : nullptr;
    const bool keepsWidth = outer && !LayoutPass::IsIgnored(node) && node.Size().x > 0;
    if (axis == 0 && keepsWidth) return;
    if (LayoutPass::OwnSize(node, axis) == 0 && !LayoutPass::IsStretched(node, axis))
        LayoutPass::Resize(node, axis, LayoutPass::Measure(node, axis).preferred);
}

float LayoutGroup::InnerSize(int axis) const {
    return std::max(0.f, OwnNode().Size()[axis] - m_padding.Total(axis));
}

float LayoutGroup::StartOf(int axis, float contentSize) const {
    // Padding of 10, 200 inside, content of 120 and a share of 0.5 give 10 + 80 * 0.5 = 50.
    return m_padding.Leading(axis) + (InnerSize(axis) - contentSize) * LeadingShare(m_align)[axis];
}

} // namespace Engine

/*
 * Lays members out one after another along m_axis and each by itself across it. HintOf turns what
 * a member asks for into a hint whose minimum is not negative, which the sharing of room counts
 * on. Along the axis, Distribute then squeezes or grows the sizes, and StartOf aligns whatever
 * room is left over.
 */
#include "engine/canvas/layout/LinearGroup.h"

#include <numeric>

#include "engine/canvas/layout/LayoutPass.h"
#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

float Sum(const List<float>& sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0.f);
}

/// Takes the excess from those that are above their minimum, each in proportion to what it can spare.
void Squeeze(const List<SizeHint>& hints, List<float>& sizes, float excess) {
    float spare = 0;
    for (int i = 0; i < hints.Count(); ++i) spare += sizes[i] - hints[i].min;
    if (spare <= 0) return;
    // Sizes of 100 and 60 with minimums of 40 have 80 to spare, so an excess of 40 makes them 70
    // and 50. The cap of 1 stops them at their minimums, and the content may then still overrun
    // the room.
    for (int i = 0; i < hints.Count(); ++i) sizes[i] -= (sizes[i] - hints[i].min) * std::min(1.f, excess / spare);
}

/// Shares the room by weight. One whose share would fall below its minimum keeps that, and the others share again.
void Grow(const List<SizeHint>& hints, List<float>& sizes, float room) {
    List<int> growing;
    for (int i = 0; i < hints.Count(); ++i)
        if (hints[i].flexible > 0) growing.push_back(i);
    while (!growing.empty()) {
        // The sum includes the growing members, whose sizes are added back below, so `free` ends
        // up as the room that the others leave.
        float weights = 0, free = room - Sum(sizes);
        for (int i : growing) {
            weights += hints[i].flexible;
            free += sizes[i];
        }
        const auto shareOf = [&](int i) { return free * hints[i].flexible / weights; };
        // With a room of 300, equal weights and minimums of 200 and 0, the share of 150 is too
        // small for the first, which keeps its 200; the next round gives the other 100. Each
        // repeat removes at least one member, so the loop ends.
        if (growing.RemoveIf([&](int i) { return shareOf(i) < hints[i].min; })) continue;
        for (int i : growing) sizes[i] = shareOf(i);
        return;
    }
}

List<float> Distribute(const List<SizeHint>& hints, float room) {
    List<float> sizes;
    for (const SizeHint& hint : hints) sizes.push_back(hint.flexible > 0 ? hint.min : hint.preferred);
    if (const float excess = Sum(sizes) - room; excess > 0)
        Squeeze(hints, sizes, excess);
    else
        Grow(hints, sizes, room);
    return sizes;
}

} // namespace

REGISTER_COMPONENT(Row)
REGISTER_COMPONENT(Column)

SizeHint LinearGroup::HintOf(Node& member, int axis) const {
    if (!m_controlSize) {
        const float size = member.Size()[axis];
        LayoutPass::OwnSize(member, axis); // From now on its changes of size reach the group.
        // Equal preferred and minimum sizes and no weight keep Squeeze and Grow from changing this
        // member.
        return {.preferred = size, .min = size, .rigid = true};
    }
    SizeHint hint = LayoutPass::Measure(member, axis);
    const bool along = axis == m_axis;
    if (along && m_expand && hint.flexible < 0 && !hint.rigid) hint.flexible = 1;
    const bool yields = !hint.rigid && (!along || hint.flexible > 0);
    // Along the axis a member without a weight gets its preferred size as its minimum, so Squeeze
    // finds nothing to take from it.
    if (hint.min < 0) hint.min = yields ? 0 : hint.preferred;
    return hint;
}

float LinearGroup::Gaps(int memberCount) const {
    // Without the lower bound an empty group would count minus one gap.
    return m_spacing * static_cast<float>(std::max(0, memberCount - 1));
}

SizeHint LinearGroup::MeasureMembers(const List<Node*>& members, int axis) {
    const bool along = axis == m_axis;
    const float gaps = along ? Gaps(members.Count()) : 0;
    SizeHint total{.preferred = gaps, .min = gaps};
    for (Node* member : members) {
        const SizeHint hint = HintOf(*member, axis);
        total.preferred = along ? total.preferred + hint.preferred : std::max(total.preferred, hint.preferred);
        total.min = along ? total.min + hint.min : std::max(total.min, hint.min);
    }
    // Text that is squeezed sideways wraps; squeezed in height it would only overlap.
    if (axis == 1) total.min = -1;
    return total;
}

void LinearGroup::Arrange(const List<Node*>& members, int axis) {
    axis == m_axis ? ArrangeAlong(members) : ArrangeAcross(members);
}

void LinearGroup::ArrangeAlong(const List<Node*>& members) {
    List<SizeHint> hints;
    for (Node* member : members) hints.push_back(HintOf(*member, m_axis));
    const float gaps = Gaps(members.Count());
    const List<float> sizes = Distribute(hints, InnerSize(m_axis) - gaps);
    float offset = StartOf(m_axis, Sum(sizes) + gaps);
    for (int i = 0; i < members.Count(); ++i) {
        LayoutPass::Place(*members[i], m_axis, offset, sizes[i]);
        offset += sizes[i] + m_spacing;
    }
}

void LinearGroup::ArrangeAcross(const List<Node*>& members) {
    const int axis = 1 - m_axis;
    const float room = InnerSize(axis);
    for (Node* member : members) {
        const SizeHint hint = HintOf(*member, axis);
        // The minimum wins over the room: a rigid member that prefers 260 and names no minimum
        // stays at 260 in a room of 200.
        const float size = std::max(hint.min, m_stretch && !hint.rigid ? room : std::min(hint.preferred, room));
        LayoutPass::Place(*member, axis, StartOf(axis, size), size);
    }
}

} // namespace Engine

/*
 * Walks the active nodes and clips the segment against each rectangle in the node's own space,
 * keeping the smallest fraction.
 */
#include "engine/scene/SegmentCast.h"

#include "engine/scene/Node.h"

namespace Engine {
namespace {

// Real entries lie between 0 and 1, so `std::min` prefers them to this.
constexpr float Miss = 2;

/// How far along the segment it enters the rectangle, from 0 to 1.
float Entry(const Rect& rect, Vec2 from, Vec2 to) {
    float enter = 0, leave = 1;
    for (int axis : {0, 1}) {
        const float low = rect.min[axis] - from[axis], high = rect.max[axis] - from[axis];
        const float run = to[axis] - from[axis];
        if (run == 0) {
            if (low > 0 || high < 0) return Miss;
            continue;
        }
        // With a run of 10 and edges 2 and 4 away, the axis is inside from 0.2 to 0.4. The latest
        // entry and the earliest exit over both axes count.
        enter = std::max(enter, std::min(low / run, high / run));
        leave = std::min(leave, std::max(low / run, high / run));
    }
    return enter <= leave ? enter : Miss;
}

float FirstEntry(const List<Ref<Node>>& nodes, int layer, Vec2 from, Vec2 to) {
    float first = Miss;
    for (const Ref<Node>& node : nodes) {
        if (!node->IsActive()) continue;
        if (node->Layer() == layer && !node->WorldRect().IsEmpty())
            first = std::min(first, Entry(node->LocalRect(), node->ToLocal(from), node->ToLocal(to)));
        // Children are searched even when their parent is on another layer.
        first = std::min(first, FirstEntry(node->Children(), layer, from, to));
    }
    return first;
}

} // namespace

std::optional<Vec3> SegmentCast(int layer, Vec3 from, Vec3 to) {
    const float entry = FirstEntry(Node::Roots(), layer, from.XY(), to.XY());
    return entry == Miss ? std::nullopt : std::optional(Lerp(from, to, entry));
}

} // namespace Engine

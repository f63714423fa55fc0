/*
 * Turns a node's inset rectangle into world space, tests points against its rounded shape and
 * intersects the clips of a node's ancestors.
 */
#include "engine/canvas/Clip.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Clip)

Rect Clip::WorldRect() const {
    return OwnNode().WorldMatrix().Apply(m_clipInsets.Shrink(OwnNode().LocalRect()));
}

float Clip::WorldRadius() const {
    const Rect rect = WorldRect();
    // Capped at half the shorter side: at scale 1, a radius of 30 on a 100 by 40 rectangle becomes
    // 20.
    return std::min({m_radius * OwnNode().WorldMatrix().xAxis.Length(), rect.Width() / 2, rect.Height() / 2});
}

bool Clip::Contains(Vec2 world) const {
    const Rect rect = WorldRect();
    if (!rect.Contains(world)) return false;
    const float radius = WorldRadius();
    const Vec2 offset = world - rect.Center();
    // Both parts are positive only in a corner's square: with half size (50, 20) and radius 10,
    // the offset (48, 18) gives (8, 8), about 11.3 long, so outside.
    const Vec2 intoCorner = Vec2{std::abs(offset.x), std::abs(offset.y)} - rect.Size() / 2 + Vec2{radius, radius};
    return intoCorner.x <= 0 || intoCorner.y <= 0 || intoCorner.Length() <= radius;
}

std::optional<Rect> Clip::WorldRectAround(const Node& node) {
    std::optional<Rect> open;
    for (const Node* above = node.ParentPointer(); above; above = above->ParentPointer())
        if (const Clip* clip = above->Peek<Clip>(); clip && clip->IsEnabled())
            open = open ? open->Intersection(clip->WorldRect()) : clip->WorldRect();
    return open;
}

} // namespace Engine

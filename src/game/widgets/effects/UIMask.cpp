/*
 * Draws a rectangle with an opening over a chosen node and lets touches through there. ForceUpdate
 * works out the opening in the mask's space each frame, and BuildMesh turns it into a frame of
 * triangles, or falls back to the plain graphic without one.
 */
#include "game/widgets/effects/UIMask.h"

#include "engine/canvas/Canvas.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMask)

void UIMask::SetHollowOutArea(const Ref<Node>& area) {
    m_HollowOutArea = area;
    ForceUpdate();
}

void UIMask::OnFrame() {
    ForceUpdate();
}

void UIMask::ForceUpdate() {
    Change(m_hole, m_HollowOutArea ? std::optional(Canvas::RelativeBounds(OwnNode(), *m_HollowOutArea)) : std::nullopt);
}

void UIMask::BuildMesh(Mesh& mesh) {
    if (!m_hole) return Graphic::BuildMesh(mesh);
    // The corners of the rectangle, then those of the hole, each anticlockwise from the lower left.
    for (const Rect& rect : {OwnNode().LocalRect(), *m_hole})
        for (const Vec2 corner : {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}})
            mesh.AddVertex({.position = corner, .color = GetColor()});
    // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's, so each pair of triangles fills
    // one side: bottom, right, top, left.
    constexpr int Frame[][3] = {{0, 1, 4}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6}, {2, 6, 7}, {2, 3, 7}, {3, 7, 0}, {0, 4, 7}};
    for (const auto& [a, b, c] : Frame) mesh.AddTriangle(a, b, c);
}

bool UIMask::ContainsPoint(Vec2 local) const {
    if (!Graphic::ContainsPoint(local)) return false;
    // Tested in the target's own space, at its present position, and not against m_hole.
    return !m_HollowOutArea ||
           !m_HollowOutArea->LocalRect().Contains(m_HollowOutArea->ToLocal(OwnNode().ToWorld(local)));
}

} // namespace Zandrel

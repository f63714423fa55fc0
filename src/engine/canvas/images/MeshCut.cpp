/*
 * Clips triangles against a line and makes sectors out of such cuts. KeepSide rewrites the mesh
 * triangle by triangle; KeepSector calls it with directions square to the sector's edges. Vertices
 * made on a cut mix position, texture coordinates and colour from both ends of the edge.
 */
#include "engine/canvas/images/MeshCut.h"

namespace Engine {
namespace {

constexpr float QuarterTurn = 90, HalfTurn = 180;

Vertex Between(Vertex from, const Vertex& to, float t) {
    from.position = Lerp(from.position, to.position, t);
    from.uv = Lerp(from.uv, to.uv, t);
    from.color = Lerp(from.color, to.color, t);
    return from;
}

// Sine comes first, so 0 points up and 90 to the right.
Vec2 Direction(float degrees) {
    return {std::sin(degrees * DegreesToRadians), std::cos(degrees * DegreesToRadians)};
}

} // namespace

void MeshCut::KeepSide(Mesh& mesh, Vec2 point, Vec2 inward) {
    const auto depthOf = [&](const Vertex& vertex) {
        const Vec2 weighted = (vertex.position - point) * inward;
        return weighted.x + weighted.y;
    };
    const Mesh whole = mesh;
    mesh.Clear();
    for (int triangle = 0; triangle + 2 < whole.indices.Count(); triangle += 3) {
        const int first = mesh.vertices.Count();
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& a = whole.vertices[whole.indices[triangle + corner]];
            const Vertex& b = whole.vertices[whole.indices[triangle + (corner + 1) % 3]];
            const float depthA = depthOf(a), depthB = depthOf(b);
            if (depthA > 0) mesh.AddVertex(a);
            // Depths of 3 and -1 put the cut at 3 / 4 of the way from a to b. The divisor cannot
            // be zero, as only one of the two depths is above zero.
            if ((depthA > 0) != (depthB > 0)) mesh.AddVertex(Between(a, b, depthA / (depthA - depthB)));
        }
        // A cut triangle leaves no corners, three or four, in order round a convex outline, so a
        // fan from the first fills it.
        for (int last = first + 2; last < mesh.vertices.Count(); ++last) mesh.AddTriangle(first, last - 1, last);
    }
}

void MeshCut::KeepSector(Mesh& mesh, Vec2 centre, float start, float sweep) {
    // Two half planes overlap in a sector of at most a half turn. From 0 with a sweep of 90 they
    // are the right and the upper half.
    if (sweep <= HalfTurn) {
        KeepSide(mesh, centre, Direction(start + QuarterTurn));
        KeepSide(mesh, centre, Direction(start + sweep - QuarterTurn));
        return;
    }
    // Copied before the cut, which overwrites the mesh. A sweep of 270 from 0 becomes 0 to 180
    // here and 180 to 270 in the rest.
    Mesh rest = mesh;
    KeepSide(mesh, centre, Direction(start + QuarterTurn));
    KeepSector(rest, centre, start + HalfTurn, sweep - HalfTurn);
    // The indices must be shifted before the vertices are appended, while the count is still that
    // of the first half.
    for (uint32_t index : rest.indices) mesh.indices.push_back(index + mesh.vertices.Count());
    mesh.vertices.Append(rest.vertices);
}

} // namespace Engine

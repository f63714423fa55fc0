/*
 * Builds triangle lists for rectangles, shapes and sprites. These all go through `AddRect`, which
 * lays out four corners and passes them to `AddQuad`; a sliced sprite does so for up to nine
 * cells. Vertices are appended and indices count from the start of the mesh, so one mesh can
 * gather many pieces, as long as they agree on its one texture.
 */
#include "engine/gfx/Mesh.h"

namespace Engine {
namespace {

/// Room around a shape for its smoothed edge.
constexpr float EdgeMargin = 1.5f;

/// The four lines that cut one axis of a sliced sprite.
struct Cuts {
    std::array<float, 4> position, uv;
};

Cuts Cut(const Sprite& sprite, const Rect& rect, int axis, float borderScale) {
    const float low = axis == 0 ? sprite.border.left : sprite.border.bottom;
    const float high = axis == 0 ? sprite.border.right : sprite.border.top;
    const float length = std::max(rect.Size()[axis], 0.f);
    // Borders that would overlap are shrunk together until they just meet: 20 and 20 pixels at
    // scale 1 on a length of 30 give a scale of 0.75, so 15 each and no middle. Without borders
    // the test fails, so nothing is divided by zero.
    const float scale = (low + high) * borderScale > length ? length / (low + high) : borderScale;
    const float texel = 1 / sprite.texture->Size()[axis];
    const Rect uv = sprite.Uv();
    // The picture is cut at the border's own pixels whatever the scale, so a shrunken border still
    // shows all of its part.
    return {{rect.min[axis], rect.min[axis] + low * scale, rect.max[axis] - high * scale, rect.max[axis]},
            {uv.min[axis], uv.min[axis] + low * texel, uv.max[axis] - high * texel, uv.max[axis]}};
}

} // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    extras.clear();
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        const Vec2 point = vertex.position;
        if (point.x < bounds.min.x) bounds.min.x = point.x;
        if (point.y < bounds.min.y) bounds.min.y = point.y;
        if (point.x > bounds.max.x) bounds.max.x = point.x;
        if (point.y > bounds.max.y) bounds.max.y = point.y;
    }
    return bounds;
}

int Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return vertices.Count() - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Read before the insertion. With 4 vertices already there, the indices become 4, 5, 6 and 6,
    // 7, 4.
    const uint32_t first = vertices.size();
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddRect(const Rect& rect, const Rect& uv, const Vertex& style) {
    const auto corner = [&](bool right, bool top) {
        Vertex vertex = style;
        vertex.position = {right ? rect.max.x : rect.min.x, top ? rect.max.y : rect.min.y};
        vertex.uv = {right ? uv.max.x : uv.min.x, top ? uv.max.y : uv.min.y};
        return vertex;
    };
    AddQuad(corner(false, false), corner(false, true), corner(true, true), corner(true, false));
}

void Mesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
    AddRect(rect, uv, Vertex{.color = color});
}

void Mesh::AddShape(const Shape& shape) {
    // Leaving here also keeps the loop at the end from recolouring four earlier vertices.
    if (shape.rect.IsEmpty()) return;
    const Vec2 half = shape.rect.Size() / 2;
    if (shape.radii == Vec4() && shape.borderWidth <= 0 && shape.softness <= 0) {
        AddRect(shape.rect, {}, Vertex{.mode = EVertexMode::Plain});
    } else {
        const auto fit = [&](float radius) { return std::clamp(radius, 0.f, std::min(half.x, half.y)); };
        const Vertex style{.mode = EVertexMode::Shape,
                           .edgeColor = shape.borderColor,
                           .edgeWidth = shape.borderWidth,
                           .softness = shape.softness,
                           .halfSize = half,
                           .radii = {fit(shape.radii.x), fit(shape.radii.y), fit(shape.radii.z), fit(shape.radii.w)}};
        // The quad is larger than the shape, to hold the fade. A width of 40 with softness 4
        // reaches 20 + 4 + 1.5 = 25.5 from the centre, and `uv` grows with it, so it still
        // measures units from there.
        const Vec2 reach = half + Vec2{1, 1} * (shape.softness + EdgeMargin);
        AddRect({shape.rect.Center() - reach, shape.rect.Center() + reach}, {-reach, reach}, style);
    }
    // `AddRect` gives its corners one style, so the colours go in afterwards. Its corner order
    // must stay that of `CornerColors`.
    for (int corner = 0; corner < 4; ++corner) vertices[vertices.Count() - 4 + corner].color = shape.colors[corner];
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    texture = sprite.texture;
    AddRect(rect, sprite.Uv(), color);
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale, bool centre) {
    texture = sprite.texture;
    const Cuts across = Cut(sprite, rect, 0, borderScale);
    const Cuts up = Cut(sprite, rect, 1, borderScale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{across.position[x], up.position[y]}, {across.position[x + 1], up.position[y + 1]}};
            // A side without a border makes empty cells, which get no quad.
            if (cell.IsEmpty() || (x == 1 && y == 1 && !centre)) continue;
            AddRect(cell, {{across.uv[x], up.uv[y]}, {across.uv[x + 1], up.uv[y + 1]}}, color);
        }
    }
}

} // namespace Engine

#pragma once

#include <array>

#include "engine/core/List.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

/// How a triangle is filled. Its three vertices must agree on this and on all the fields after it.
enum class EVertexMode : uint8_t {
    Picture, ///< the mesh's texture times the colour; the colour alone without a texture
    Glyph,   ///< a one-channel distance field: 0.5 on the glyph's edge, more inside
    Shape,   ///< a rounded rectangle; `uv` is the offset from its centre. See `Mesh::AddShape`.
    Plain,   ///< the colour alone
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;

    EVertexMode mode = EVertexMode::Picture;
    /// A glyph's outline, which lies outside it, or a shape's border, which lies inside. The width and the softness
    /// are in field values for a glyph (together below 0.5) and in the mesh's units for a shape.
    Color edgeColor = Color::Clear();
    float edgeWidth = 0;
    /// How far the outer edge fades to either side.
    float softness = 0;
    /// Glyph: field values by which it is made bolder.
    float weight = 0;
    /// Glyph: by how much the field changes over one of the mesh's units. Edges are smoothed by it.
    float fieldPerUnit = 0.1f;
    /// Shape.
    Vec2 halfSize;
    Vec4 radii;
};

/// What a mesh effect may give each vertex beyond `Vertex`, for a material's own shader: it reads them as `vUv1`,
/// `vUv2`, `vUv3`, `vNormal` and `vTangent`. The standard shader ignores them.
struct VertexExtras {
    Vec2 uv1, uv2, uv3;
    Vec3 normal{0, 0, -1};
    /// The fourth is the sign of the bitangent.
    Vec4 tangent{1, 0, 0, 1};
};

/// Something for each corner: lower left, upper left, upper right, lower right.
using CornerColors = std::array<Color, 4>;

/// A rounded rectangle. With softness it is a shadow or a glow.
struct Shape {
    void SetColor(Color color) { colors.fill(color); }
    void SetRadius(float radius) { radii = {radius, radius, radius, radius}; }

    Rect rect;
    CornerColors colors;
    /// In the order of the colours. Each is cut to half the shorter side, so a large one gives a pill or a disc.
    Vec4 radii;
    Color borderColor = Color::Clear();
    float borderWidth = 0;
    float softness = 0;
};

/// Triangles with one texture. Either winding shows.
struct Mesh {
    /// Drops the triangles, and keeps the texture and the memory.
    void Clear();
    bool IsEmpty() const { return indices.empty(); }
    Rect Bounds() const;

    /// Gives the vertex's index.
    int AddVertex(const Vertex& vertex);
    void AddTriangle(int a, int b, int c);
    /// The corners in their order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Four vertices: lower left, upper left, upper right, lower right. They are `style` but for position and uv.
    void AddRect(const Rect& rect, const Rect& uv, const Vertex& style);
    void AddRect(const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}}, Color color = {});
    void AddShape(const Shape& shape);
    /// Both also make the sprite's texture the mesh's. A pixel of the border takes `borderScale` units, or less where
    /// the rectangle is too small for that.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color = {});
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color = {}, float borderScale = 1, bool centre = true);

    List<Vertex> vertices;
    List<uint32_t> indices;
    /// Empty, which costs nothing, or one for each of the first vertices; those past its end get the defaults.
    List<VertexExtras> extras;
    Shared<Texture> texture;
    /// Adds light instead of covering, whatever the material; it does not break a batch.
    bool additive = false;
};

} // namespace Engine

#pragma once

#include "engine/gfx/Renderer.h"

namespace Engine {

/// Shows a mesh in the node's space.
class MeshRenderer : public Renderer {
public:
    const Mesh& GetMesh() const { return m_mesh; }
    void SetMesh(Mesh mesh);

    void Draw(DrawList& list) override;

private:
    Mesh m_mesh;
};

/// Shows a rectangle centred on the node, one unit square unless told otherwise. Without a texture it is a plain
/// colour.
class QuadRenderer : public Renderer {
public:
    const Shared<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Shared<Texture> texture);
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    Vec2 QuadSize() const { return m_quadSize; }
    void SetQuadSize(Vec2 size);

    void Draw(DrawList& list) override;

private:
    Shared<Texture> m_texture;
    Color m_color;
    Vec2 m_quadSize{1, 1};
    FIELDS(QuadRenderer, m_texture, m_color, m_quadSize)
};

} // namespace Engine

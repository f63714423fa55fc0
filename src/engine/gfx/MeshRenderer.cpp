/*
 * Turns a stored mesh, or a rectangle built from a size, texture and colour, into one draw-list
 * entry under the node's world matrix.
 */
#include "engine/gfx/MeshRenderer.h"

#include "engine/gfx/Change.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer)
REGISTER_COMPONENT(QuadRenderer)

void MeshRenderer::SetMesh(Mesh mesh) {
    m_mesh = std::move(mesh);
    // Nothing is compared here, so even an equal mesh causes a redraw.
    Loop::MarkChanged();
}

void MeshRenderer::Draw(DrawList& list) {
    list.Add(m_mesh, OwnNode().WorldMatrix(), {}, SharedMaterial());
}

void QuadRenderer::SetTexture(Shared<Texture> texture) {
    Change(m_texture, std::move(texture));
}

void QuadRenderer::SetColor(Color color) {
    Change(m_color, color);
}

void QuadRenderer::SetQuadSize(Vec2 size) {
    Change(m_quadSize, size);
}

void QuadRenderer::Draw(DrawList& list) {
    Mesh mesh{.texture = m_texture};
    // A size of {4, 2} spans {-2, -1} to {2, 1}.
    mesh.AddRect({-m_quadSize / 2, m_quadSize / 2});
    list.Add(mesh, OwnNode().WorldMatrix(), m_color, SharedMaterial());
}

} // namespace Engine

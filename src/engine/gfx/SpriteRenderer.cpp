/*
 * Places a sprite's rectangle around its pivot and adds it to the draw list, mirrored if flipped.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/gfx/Change.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer)
REGISTER_COMPONENT(SpriteMask)

void SpriteRenderer::SetSprite(Shared<Sprite> sprite) {
    Change(m_sprite, std::move(sprite));
}

void SpriteRenderer::SetColor(Color color) {
    Change(m_color, color);
}

void SpriteRenderer::SetFlipX(bool flip) {
    Change(m_flipX, flip);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!m_sprite) return {};
    // Mirroring moves the pivot too: at 0.2 it becomes 0.8, so a sprite one unit wide spans -0.8
    // to 0.2.
    const Vec2 pivot{m_flipX ? 1 - m_sprite->pivot.x : m_sprite->pivot.x, m_sprite->pivot.y};
    return Rect::FromSize(-pivot * m_sprite->WorldSize(), m_sprite->WorldSize());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!m_sprite) return;
    Rect rect = LocalBounds();
    // Swapped edges mirror the picture; it is done on this copy, so `LocalBounds` keeps min below
    // max.
    if (m_flipX) std::swap(rect.min.x, rect.max.x);
    Mesh mesh;
    mesh.AddSprite(*m_sprite, rect);
    list.Add(mesh, OwnNode().WorldMatrix(), m_color, SharedMaterial());
}

void SpriteMask::SetRange(int back, int front) {
    // With 2 and 5, orders 3, 4 and 5 are covered.
    Change(m_backOrder, back);
    Change(m_frontOrder, front);
}

} // namespace Engine

#pragma once

#include "engine/gfx/Renderer.h"

namespace Engine {

/// Shows a sprite in the world, at its own size, with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    const Shared<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Shared<Sprite> sprite);
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }
    void SetFlipX(bool flip);

    /// Both are empty without a sprite.
    Rect LocalBounds() const;
    Rect WorldBounds() const { return OwnNode().WorldMatrix().Apply(LocalBounds()); }

    void Draw(DrawList& list) override;

private:
    Shared<Sprite> m_sprite;
    Color m_color;
    bool m_flipX = false;
    FIELDS(SpriteRenderer, m_sprite, m_color, m_flipX)
};

/// Shows or hides, by the shape of its sprite, the renderers that ask for masking and whose sorting order lies in its
/// range. It is not drawn itself. Several masks on one renderer add up.
class SpriteMask : public SpriteRenderer {
public:
    /// Orders above `back`, up to and including `front`. Without a range it acts on all.
    void SetRange(int back, int front);
    bool Covers(int sortingOrder) const { return sortingOrder > m_backOrder && sortingOrder <= m_frontOrder; }
    float AlphaCutoff() const { return m_alphaCutoff; }

private:
    int m_backOrder = INT32_MIN;
    int m_frontOrder = INT32_MAX;
    float m_alphaCutoff = 0.2f;
    FIELDS(SpriteMask, m_backOrder, m_frontOrder, m_alphaCutoff)
};

} // namespace Engine

#pragma once

#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A set of layers. In a template: their names apart by blanks, or "*" for all.
struct LayerMask {
    LayerMask(uint32_t bits = ~0u) : bits(bits) {}
    bool Has(int layer) const { return bits >> layer & 1; }

    uint32_t bits;
};
bool ParseValue(std::string_view text, LayerMask& value);

/// Films an upright rectangle of the world, centred on its node, onto the screen or into a texture. Running cameras
/// draw in their order, lowest first.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The running cameras in drawing order.
    static List<Ref<Camera>> All();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size);
    /// Width over height: the target's, unless one above 0 was set.
    float Aspect() const;
    void SetAspect(float aspect);
    LayerMask CullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask);
    int Order() const { return m_order; }
    void SetOrder(int order);
    /// Whether it first fills its target with the background colour, or draws over what is there.
    bool Clears() const { return m_clears; }
    void SetClears(bool clears);
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color);
    /// Empty for the screen.
    const Shared<RenderTexture>& Target() const { return m_target; }
    void SetTarget(Shared<RenderTexture> target);

    /// Whether shaders that read the scene's depth are asked for on this camera. The picture is painted in sorting
    /// order with nothing behind it to hide, so no depth is ever written, and a depth attachment would stay empty:
    /// the flag is kept for what reads it, and changes nothing that is drawn.
    bool MakesDepthTexture() const { return m_makesDepthTexture; }
    void SetMakesDepthTexture(bool makes) { m_makesDepthTexture = makes; }

    Rect ViewRect() const;
    /// The target's size in pixels, or the screen's in its units. "Screen" points count in these, from the lower left.
    Vec2 PixelSize() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToViewport(world) * PixelSize(); }
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The viewport runs from (0, 0) to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;

    /// Draws this camera alone, now, even when it is disabled.
    void Render();

private:
    float m_orthographicSize = 5;
    float m_aspect = 0;
    LayerMask m_cullingMask;
    int m_order = 0;
    bool m_clears = true;
    Color m_backgroundColor = Color::Black();
    bool m_makesDepthTexture = false;
    Shared<RenderTexture> m_target;
    FIELDS(Camera, m_orthographicSize, m_aspect, m_cullingMask, m_order, m_clears, m_backgroundColor,
           m_makesDepthTexture)
};

} // namespace Engine

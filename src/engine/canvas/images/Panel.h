#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// Where a gradient runs, from the graphic's colour to the second one.
enum class EGradient { Down, Right, DownRight };
ENUM_NAMES(EGradient, Down, Right, DownRight)

/// A rounded rectangle that is sharp at any size, with an optional gradient, border and shadow. The colour is that of
/// the fill alone: fade the whole with the renderer alpha or a `Group`. It asks nothing of layouts.
class Panel : public Graphic {
public:
    /// A large radius gives a pill or a disc.
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Change(m_radius, radius); }
    /// A radius for each corner instead: top left, top right, bottom right, bottom left.
    void SetCorners(std::optional<Vec4> radii) { Change(m_corners, radii); }
    /// Without a second colour the fill is plain.
    void SetGradient(std::optional<Color> to, EGradient direction = EGradient::Down);
    /// It lies inside the rectangle.
    Color BorderColor() const { return m_borderColor; }
    void SetBorder(Color color, float width);
    /// A light colour without an offset is a glow.
    void SetShadow(Color color, float blur, Vec2 offset = {});
    /// Whether it fills its rectangle with opaque colour alone, as one plain quad.
    bool IsOpaqueQuad() const;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Shape Outline() const;
    CornerColors FillColors() const;

    float m_radius = 0;
    std::optional<Vec4> m_corners;
    std::optional<Color> m_colorTo;
    EGradient m_gradient = EGradient::Down;
    Color m_borderColor = Color::Clear();
    float m_borderWidth = 0;
    Color m_shadowColor = Color::Clear();
    float m_shadowBlur = 24;
    Vec2 m_shadowOffset;
    FIELDS(Panel, m_radius, m_corners, m_colorTo, m_gradient, m_borderColor, m_borderWidth, m_shadowColor, m_shadowBlur,
           m_shadowOffset)
};

} // namespace Engine

/*
 * Draws a rounded rectangle with an optional gradient, border and shadow. BuildMesh takes the form
 * from Outline and the corner colours from FillColors, adds the shadow first so that the body
 * covers it, and uses a plain quad where neither border nor rounding needs a shape. IsOpaqueQuad
 * tests the same border and corner conditions, so the two must be changed together.
 */
#include "engine/canvas/images/Panel.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Panel)

void Panel::SetGradient(std::optional<Color> to, EGradient direction) {
    Change(m_colorTo, to);
    Change(m_gradient, direction);
}

void Panel::SetBorder(Color color, float width) {
    Change(m_borderColor, color);
    Change(m_borderWidth, width);
}

void Panel::SetShadow(Color color, float blur, Vec2 offset) {
    Change(m_shadowColor, color);
    Change(m_shadowBlur, blur);
    Change(m_shadowOffset, offset);
}

Shape Panel::Outline() const {
    Shape shape;
    shape.rect = OwnNode().LocalRect();
    shape.SetRadius(m_radius);
    // The shape's corners start at the bottom left and go round by the top, while SetCorners
    // starts at the top left: 1, 2, 3, 4 becomes 4, 1, 2, 3.
    if (m_corners) shape.radii = {m_corners->w, m_corners->x, m_corners->y, m_corners->z};
    return shape;
}

CornerColors Panel::FillColors() const {
    const Color from = GetColor(), to = m_colorTo.value_or(from), middle = Lerp(from, to, 0.5f);
    if (m_gradient == EGradient::Down) return {to, from, from, to};
    if (m_gradient == EGradient::Right) return {from, from, to, to};
    // Diagonally, the top left has the first colour and the bottom right the second; the other two
    // corners lie halfway.
    return {middle, from, middle, to};
}

bool Panel::IsOpaqueQuad() const {
    const Shape body = Outline();
    if (body.rect.IsEmpty() || body.radii != Vec4() || (m_borderWidth > 0 && m_borderColor.a > 0)) return false;
    // A shared material may draw something other than plain colour, and a lower renderer alpha
    // lets the ground show through.
    if (SharedMaterial() || RendererAlpha() < 1) return false;
    return std::ranges::all_of(FillColors(), [](Color color) { return color.a >= 1; });
}

void Panel::BuildMesh(Mesh& mesh) {
    Shape body = Outline();
    if (body.rect.IsEmpty()) return;
    if (m_shadowColor.a > 0) {
        Shape shadow = body;
        shadow.rect = Rect::FromSize(body.rect.min + m_shadowOffset, body.rect.Size());
        shadow.softness = m_shadowBlur;
        shadow.SetColor(m_shadowColor);
        mesh.AddShape(shadow);
    }
    body.colors = FillColors();
    const bool bordered = m_borderWidth > 0 && m_borderColor.a > 0;
    if (bordered) {
        body.borderColor = m_borderColor;
        body.borderWidth = m_borderWidth;
    }
    // A clear fill without a border adds no geometry, but a shadow added above stays.
    if (!bordered && std::ranges::all_of(body.colors, [](Color color) { return color.a <= 0; })) return;
    if (bordered || body.radii != Vec4()) return mesh.AddShape(body);

    // Grounds and scrims cover much of the screen, and a plain quad is the cheapest to fill.
    const int first = mesh.vertices.Count();
    mesh.AddRect(body.rect);
    // Counted from `first` because the shadow's vertices may come before. The quad's corners are
    // taken in the same order as the shape's colours.
    for (int corner = 0; corner < 4; ++corner) mesh.vertices[first + corner].color = body.colors[corner];
}

} // namespace Engine

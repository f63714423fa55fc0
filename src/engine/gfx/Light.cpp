#include "engine/gfx/Light.h"

#include "engine/gfx/Change.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Light)

void Light::SetColor(Color color) {
    Change(m_color, color);
}

void Light::SetIntensity(float intensity) {
    Change(m_intensity, intensity);
}

void Light::SetRange(float range) {
    Change(m_range, range);
}

void Light::Draw(DrawList& list) {
    // A disc of half the range whose edge fades over the other half, to both sides.
    const float half = m_range / 2;
    Shape disc{.rect = {{-half, -half}, {half, half}}, .softness = half};
    disc.SetRadius(half);
    Mesh mesh{.additive = true};
    mesh.AddShape(disc);
    list.Add(mesh, OwnNode().WorldMatrix(), m_color.WithAlpha(m_color.a * m_intensity), SharedMaterial());
}

} // namespace Engine

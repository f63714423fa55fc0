#pragma once

#include "engine/gfx/Renderer.h"

namespace Engine {

/// A round glow that brightens what was drawn before it, fading to nothing at its range.
class Light : public Renderer {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    /// 0 is dark; at 1 the whole colour is added in the centre.
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity);
    float Range() const { return m_range; }
    void SetRange(float range);

    void Draw(DrawList& list) override;

private:
    Color m_color;
    float m_intensity = 1;
    float m_range = 5;
    FIELDS(Light, m_color, m_intensity, m_range)
};

} // namespace Engine

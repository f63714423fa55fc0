#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/layout/Alignment.h"

namespace Engine {

/// The node's descendants show, and take touches, only inside its rectangle. Clips nest. The node's own graphics are
/// not clipped, so a card keeps its shadow. A turned node clips to the upright rectangle around it.
class Clip : public CanvasElement {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Show(m_radius, radius); }
    /// Negative insets let things show beyond the rectangle.
    void SetInsets(Insets insets) { Show(m_clipInsets, insets); }

    Rect WorldRect() const;
    float WorldRadius() const;
    bool Contains(Vec2 world) const;
    /// The part of the world that the clips above a node leave open; nothing when there is no clip.
    static std::optional<Rect> WorldRectAround(const Node& node);

    void Affect(CanvasState& state) const override { state.clip = this; }

private:
    float m_radius = 0;
    Insets m_clipInsets;
    FIELDS(Clip, m_radius, m_clipInsets)
};

} // namespace Engine

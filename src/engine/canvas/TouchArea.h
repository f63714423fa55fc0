#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Takes touches in its node's rectangle and draws nothing. The touch's events go to the nearest handlers at or above
/// the node.
class TouchArea : public CanvasElement {
public:
    bool TakesTouches() const { return m_takesTouches; }
    void SetTakesTouches(bool takes) { m_takesTouches = takes; }
    /// Reaches this far beyond the rectangle, for things too small for a finger.
    void SetTouchMargin(float margin) { m_touchMargin = margin; }

    bool TakesTouchAt(Vec2 local) const override;

private:
    bool m_takesTouches = true;
    float m_touchMargin = 0;
    FIELDS(TouchArea, m_takesTouches, m_touchMargin)
};

} // namespace Engine

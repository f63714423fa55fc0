#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Fades, or shuts off, its node and everything in it. Nested groups multiply. Alpha 0 alone still takes touches.
class Group : public CanvasElement {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { Show(m_alpha, Clamp01(alpha)); }
    /// When off, touches pass through to what lies behind.
    bool TakesTouches() const { return m_takesTouches; }
    void SetTakesTouches(bool takes) { m_takesTouches = takes; }
    /// When off, the controls inside still stop touches but do nothing.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { Show(m_interactable, interactable); }

    void Affect(CanvasState& state) const override;

private:
    float m_alpha = 1;
    bool m_takesTouches = true;
    bool m_interactable = true;
    FIELDS(Group, m_alpha, m_takesTouches, m_interactable)
};

} // namespace Engine

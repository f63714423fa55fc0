#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"

namespace Engine {

/// The base of buttons, toggles and sliders. It takes touches in its node's rectangle, darkens all that is in the node
/// while pressed, and dims it while not interactable. A disabled control lets its events pass to the nodes above; one
/// that is not interactable swallows them.
class Control : public TouchArea, public IPointerDown, public IPointerUp, public IPointerEnter, public IPointerExit {
public:
    /// The own flag, and whether the groups above allow it too.
    bool IsInteractableSelf() const { return m_interactable; }
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { Show(m_interactable, interactable); }
    /// Held down, with the pointer still over it.
    bool IsPressed() const { return m_held && m_inside; }

    /// White switches either look off.
    void SetPressedTint(Color tint) { Show(m_pressedTint, tint); }
    void SetDisabledTint(Color tint) { Show(m_disabledTint, tint); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Affect(CanvasState& state) const override;

protected:
    /// Running and interactable.
    bool Responds() const { return IsActiveAndEnabled() && IsInteractable(); }
    void OnDeactivated() override;

private:
    void SetPress(bool held, bool inside);
    Routine FadePress();

    bool m_interactable = true;
    Color m_pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color m_disabledTint{0.85f, 0.85f, 0.85f, 0.45f};
    FIELDS(Control, m_interactable, m_pressedTint, m_disabledTint)

    bool m_held = false;
    bool m_inside = false;
    /// How much of the pressed tint shows.
    float m_press = 0;
    RoutineHandle m_fade;
};

} // namespace Engine

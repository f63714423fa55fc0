/*
 * Turns pointer events into a pressed look. The handlers go through SetPress, which stores two
 * flags and starts a single routine; that routine moves m_press frame by frame, and Affect mixes
 * it into the tint.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float PressSeconds = 0.05f, ReleaseSeconds = 0.18f;

} // namespace

bool Control::IsInteractable() const {
    return m_interactable && CanvasState::Of(&OwnNode()).interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    if (Responds()) SetPress(true, true);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPress(false, m_inside);
}

void Control::OnPointerEnter(const PointerEvent&) {
    SetPress(m_held, true);
}

// The hold is kept, so sliding back in presses the control again.
void Control::OnPointerExit(const PointerEvent&) {
    SetPress(m_held, false);
}

void Control::Affect(CanvasState& state) const {
    // Only its own flag dims it: groups are shut off in passing, while a window slides in.
    state.tint = state.tint * (m_interactable ? Lerp(Color::White(), m_pressedTint, m_press) : m_disabledTint);
}

void Control::OnDeactivated() {
    m_fade.Stop();
    m_held = m_inside = false;
    m_press = 0;
    Redraw();
}

void Control::SetPress(bool held, bool inside) {
    m_held = held;
    m_inside = inside;
    // A running fade is left alone: it reads the flags anew each frame and turns round by itself.
    if (IsActiveAndEnabled() && !m_fade.IsRunning()) m_fade = StartRoutine(FadePress());
}

Routine Control::FadePress() {
    while (m_press != (IsPressed() ? 1.f : 0.f)) {
        // The negative release time makes it count down: a frame of 0.018 s takes off 0.1. The
        // clamp lands exactly on 0 or 1, which ends the loop.
        Show(m_press, Clamp01(m_press + Time::UnscaledDelta() / (IsPressed() ? PressSeconds : -ReleaseSeconds)));
        co_await NextFrame();
    }
}

} // namespace Engine

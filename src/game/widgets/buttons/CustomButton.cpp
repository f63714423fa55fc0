/*
 * Adds a long press to Button by checking the age of the press in every frame. A press arms the
 * check, a release or an exit disarms it, and once it has fired, the click of that press is
 * swallowed.
 */
#include "game/widgets/buttons/CustomButton.h"

namespace Zandrel {

REGISTER_COMPONENT(CustomButton)

void CustomButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    m_curPointDownTime = Time::Now();
    m_isStartPress = true;
    // Cleared here and not at the release, so that a click from the same press still finds it set.
    m_longPressTrigger = false;
}

void CustomButton::OnFrame() {
    CheckIsLongPress();
}

void CustomButton::CheckIsLongPress() {
    // A button that was hidden during a press never hears of the release.
    if (!m_isStartPress || !IsPressed() || Time::Now() <= m_curPointDownTime + m_longPressTime) return;
    m_longPressTrigger = true;
    // Disarmed before the signal, so one press fires at most once.
    m_isStartPress = false;
    OnLongPress();
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    m_isStartPress = false;
    OnClickPointerUp();
}

void CustomButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    m_isStartPress = false;
}

void CustomButton::OnPointerClick(const PointerEvent& event) {
    if (!m_longPressTrigger) Button::OnPointerClick(event);
}

} // namespace Zandrel

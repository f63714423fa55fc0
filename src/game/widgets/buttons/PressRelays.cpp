/*
 * Touch areas that turn pointer events into signals or actions. RepeatButton measures a press
 * against its interval to choose between onPress and onClick, ButtonListener checks a flag in each
 * frame, and ClickDownUpEvent passes both ends of a press straight on.
 */
#include "game/widgets/buttons/PressRelays.h"

namespace Zandrel {

REGISTER_COMPONENT(RepeatButton)
REGISTER_COMPONENT(ButtonListener)
REGISTER_COMPONENT(ClickDownUpEvent)

void RepeatButton::OnPointerDown(const PointerEvent& event) {
    isPointerDown = true;
    recordTime = Time::Now();
}

void RepeatButton::OnFrame() {
    if (!isPointerDown || (invokeOnce && hadInvoke) || Time::Now() - recordTime <= interval) return;
    hadInvoke = true;
    onPress();
}

void RepeatButton::OnPointerUp(const PointerEvent& event) {
    Release();
    // Release leaves recordTime alone, so the press can still be measured: with an interval of
    // 0.2, letting go after 0.15 s is a click, after 0.3 s it is not.
    if (Time::Now() - recordTime <= interval) onClick();
}

void RepeatButton::OnPointerExit(const PointerEvent& event) {
    // A lifted finger exits too, and that release has been told already.
    if (isPointerDown) Release();
}

void RepeatButton::Release() {
    isPointerDown = hadInvoke = false;
    onRelease();
}

void ButtonListener::OnPointerDown(const PointerEvent& event) {
    m_downing = true;
    m_downAction();
}

void ButtonListener::OnPointerUp(const PointerEvent& event) {
    m_downing = false;
    m_upAction();
}

void ButtonListener::OnFrame() {
    if (m_downing) m_downingAction();
}

void ClickDownUpEvent::SetDownAct(Action<> action) {
    clickDownAct = std::move(action);
}

void ClickDownUpEvent::SetUpAct(Action<> action) {
    clickUpAct = std::move(action);
}

void ClickDownUpEvent::OnPointerDown(const PointerEvent& event) {
    clickDownAct();
}

void ClickDownUpEvent::OnPointerUp(const PointerEvent& event) {
    clickUpAct();
}

} // namespace Zandrel

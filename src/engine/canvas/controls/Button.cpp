/*
 * Passes a click on as a signal while the button is active and interactable.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Button)

void Button::OnPointerClick(const PointerEvent&) {
    if (Responds()) onClick();
}

} // namespace Engine

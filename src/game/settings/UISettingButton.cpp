/*
 * Shows one of two backgrounds and puts the knob at 40 for on or -40 for off, at once or by a
 * slide.
 */
#include "game/settings/UISettingButton.h"

#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(UISettingButton)

void UISettingButton::Init(bool state) {
    ShowBackground(state);
    // Stops a running slide from carrying the knob away again.
    Tweens::Kill(point);
    point->SetLocalPosition({state ? KnobX : -KnobX, 0, 0});
}

void UISettingButton::PointAnim(bool state) {
    ShowBackground(state);
    Tweens::Kill(point);
    Tweens::MoveX(point, state ? KnobX : -KnobX, SlideSeconds);
}

void UISettingButton::ShowBackground(bool state) {
    bg1->SetActive(state);
    bg2->SetActive(!state);
}

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The on and off switch of the settings windows: a knob that slides over one of two backgrounds.
class UISettingButton : public Component {
public:
    /// Places the knob at once.
    void Init(bool state);
    /// Slides the knob over; the background changes at once.
    void PointAnim(bool state);

    static constexpr float KnobX = 40;
    static constexpr float SlideSeconds = 0.2f;

private:
    void ShowBackground(bool state);

    Ref<Node> point, bg1, bg2;
    FIELDS(UISettingButton, point, bg1, bg2)
};

} // namespace Zandrel

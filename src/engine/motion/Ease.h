#pragma once

#include "engine/core/Reflect.h"

namespace Engine {

/// How progress follows time. `Smooth` starts and ends level; `Step` holds the start until the very end.
// clang-format off
enum class EEase {
    Linear, Smooth, Step,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InFlash,
};
ENUM_NAMES(EEase, Linear, Smooth, Step,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InFlash)
// clang-format on

/// Takes the back eases a tenth past their goal.
constexpr float DefaultOvershoot = 1.70158f;

/// Exactly 0 up to time 0 and exactly 1 from time 1 on. Only the back eases read the overshoot.
float Eased(EEase ease, float time, float overshoot = DefaultOvershoot);

} // namespace Engine

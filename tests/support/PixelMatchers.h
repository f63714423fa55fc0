#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace Engine {

/// Graphics devices round differently, so pixels are compared with a tolerance.
MATCHER_P(LooksLike, expected, "") {
    constexpr float Tolerance = 0.03f;
    const Color off = arg - expected;
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= Tolerance;
}

} // namespace Engine

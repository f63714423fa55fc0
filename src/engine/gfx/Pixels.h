/*
 * Converts float colour channels to bytes.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine::Pixels {

/// Clamped; not-a-number gives 0.
inline uint8_t ToByte(float value) {
    // Adding 0.5 makes the truncating cast round: 0.5 becomes 127.5 + 0.5, so 128.
    return value >= 1 ? 255 : value > 0 ? uint8_t(value * 255 + 0.5f) : 0;
}

inline std::array<uint8_t, 4> ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Engine::Pixels

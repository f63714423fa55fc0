#pragma once

#include "engine/core/EAlignment.h"

namespace Engine {

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;

    /// At the left or the top.
    constexpr float Leading(int axis) const { return axis == 0 ? left : top; }
    constexpr float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
    constexpr Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }
    bool operator==(const Insets&) const = default;
};

/// "all", "vertical horizontal", "top horizontal bottom" or "top right bottom left".
bool ParseValue(std::string_view text, Insets& value);

} // namespace Engine

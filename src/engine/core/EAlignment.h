#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace Engine {

enum class EAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(EAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the free room that comes before the content, counted from the left and from the top.
constexpr Vec2 LeadingShare(EAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

} // namespace Engine

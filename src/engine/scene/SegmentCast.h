#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// Where the segment first meets the rectangle of an active node on that layer. Rectangles reach through every depth.
std::optional<Vec3> SegmentCast(int layer, Vec3 from, Vec3 to);

} // namespace Engine

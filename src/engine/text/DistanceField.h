#pragma once

#include "engine/text/FontFace.h"

namespace Engine {

/// Turns coverage into the distance from the outline, in linear time: 128 on it, 255 at `spread` pixels inside and
/// 0 at `spread` pixels outside.
void MakeDistanceField(GlyphBitmap& bitmap, float spread);

} // namespace Engine

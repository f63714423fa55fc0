#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Zandrel {

enum class EDragDirection { Horizontal, Vertical };
ENUM_NAMES(EDragDirection, Horizontal, Vertical)

/// An exact diagonal counts as vertical.
EDragDirection DirectionOf(const PointerEvent& event);
EDragDirection DirectionOf(const ScrollView& view);

} // namespace Zandrel

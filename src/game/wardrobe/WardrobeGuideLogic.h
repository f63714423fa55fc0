#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The wardrobe's guide.
// TODO(wardrobe): idle.
class WardrobeGuideLogic : public Object {};

} // namespace Zandrel

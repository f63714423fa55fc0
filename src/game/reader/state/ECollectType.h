#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The collections of a story. Saves hold these names.
enum class ECollectType { MagicBook, Vademecum, Journal, Collect };
ENUM_NAMES(ECollectType, MagicBook, Vademecum, Journal, Collect)

} // namespace Zandrel

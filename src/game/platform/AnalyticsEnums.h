#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Where a book was made a favourite.
enum class FavouriteChannel { cover, chapter_end, reading };
ENUM_NAMES(FavouriteChannel, cover, chapter_end, reading)

enum class BindAccountType { FACEBOOK = 1002, GOOGLE = 1003, APPLE = 1005 };

} // namespace Zandrel

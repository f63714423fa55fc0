#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The lobby's tabs. 2 and 6 have none.
enum class ELobbyBottomBtnType { None = 0, BookShelf = 1, Event = 3, Profile = 4, Update = 5, TaskCenter = 7 };
ENUM_NAMES(ELobbyBottomBtnType, None, BookShelf, Event, Profile, Update, TaskCenter)

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Decides how a book is entered and paid for, and hands it to the reader.
// TODO(lobby): idle.
class LobbyBookInfoLogic : public Object {};

} // namespace Zandrel

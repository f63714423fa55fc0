#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Fetches the books that the lobby shows.
// TODO(lobby): idle.
class BooksGetLogic : public Object {};

} // namespace Zandrel

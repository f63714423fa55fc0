#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Decides how a book is entered and paid for, and hands it to the reader.
// TODO(lobby): idle.
class LobbyBookInfoLogic : public Object {
public:
    /// The service's time when the book was entered; after a chapter's end, the seconds it took.
    int readTime = 0;
};

} // namespace Zandrel

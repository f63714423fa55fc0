#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The player's own books.
// TODO(lobby): idle.
class BookcaseLogic : public Object {
public:
    int isNew = 0;
};

} // namespace Zandrel

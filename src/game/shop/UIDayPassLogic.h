#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Day passes.
// TODO(shop): idle.
class UIDayPassLogic : public Object {
public:
    void RemoveDirectDayPass(int bigBookId);
    /// An offer of a day pass for this book, open until `expireTime` (seconds).
    void AddDayPass(int bigBookId, int expireTime);

    /// The offers made, by big book id.
    Dict<int, int> m_directDayPasses;
};

} // namespace Zandrel

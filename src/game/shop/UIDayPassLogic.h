#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Day passes.
// TODO(shop): idle.
class UIDayPassLogic : public Object {
public:
    void RemoveDirectDayPass(int bigBookId);
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Completes purchases that were left unfinished.
// TODO(shop): idle.
class PayReOrderLogic : public Object {
public:
    /// Hands the store's unfinished purchases to the service one by one, then calls `done`. Idle, it has none and
    /// calls `done` at once.
    void StartReOrder(Action<> done);
};

} // namespace Zandrel

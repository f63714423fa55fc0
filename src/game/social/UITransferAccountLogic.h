#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Moves an account to another way of signing in.
// TODO(social): idle.
class UITransferAccountLogic : public Object {
public:
    /// Whether the player may move the account: transfer is on for them, and they are signed in other than as a
    /// guest or are a tester. Idle, transfer is never on.
    bool IsShowTransfer() const;
};

} // namespace Zandrel

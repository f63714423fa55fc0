#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The lobby's red dots.
// TODO(lobby): idle.
class RedDotLogic : public Object {
public:
    void RefreshLobbyWindowRedDot();
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Lists the downloaded books whose files can be deleted.
// TODO(lobby): the window.
class UILobbyClearCacheWindow {
public:
    static void ShowWindow();
};

} // namespace Zandrel

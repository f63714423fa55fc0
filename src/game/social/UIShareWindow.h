#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Offers the ways to share the game.
// TODO(social): the window.
class UIShareWindow {
public:
    static void ShowWindow();
};

} // namespace Zandrel

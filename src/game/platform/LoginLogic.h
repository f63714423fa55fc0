#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Signs in, and reloads the game.
// TODO(platform): idle.
class LoginLogic : public SingletonObject<LoginLogic> {
public:
    void Reload();
};

} // namespace Zandrel

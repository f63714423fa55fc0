#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Signs in, and reloads the game.
// TODO(platform): idle.
class LoginLogic : public SingletonObject<LoginLogic> {
public:
    void Reload();

    /// Login requests since the last one that succeeded.
    int m_iLoginTryTimes = 0;
    /// The book on the loading screen, and whether its cover was shown in full.
    int loadingBookId = 0;
    bool completeBookCover = false;
};

} // namespace Zandrel

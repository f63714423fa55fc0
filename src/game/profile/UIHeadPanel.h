#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A player's picture in its frame.
// TODO(profile): idle.
class UIHeadPanel : public Component {
public:
    /// A frame of -1 and an avatar of -2 are the player's own.
    void RefreshShow(int headFrame, int headIcon, int userId);
};

} // namespace Zandrel

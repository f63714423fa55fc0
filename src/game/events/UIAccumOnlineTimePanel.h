#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The online-time rewards beside the reader's offer float, which the player may drag up and down.
// TODO(events): idle: the online-time rewards never show yet.
class UIAccumOnlineTimePanel : public Component {
public:
    /// Refreshes what the panel shows.
    void SetPanel();
    /// Tucks the panel away after `wait` seconds.
    void HidePanel(float wait);

    /// Off while the panel is moving by itself.
    bool canDrag = true;
};

} // namespace Zandrel

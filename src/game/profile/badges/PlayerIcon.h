#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class UIPropIcon;

/// The player's own frame, or the plain one while no frame is worn.
class PlayerIcon : public Component {
public:
    static constexpr int FrameSize = 370;

    void Refresh();

private:
    Ref<Node> headIcon, defaultFrame;
    Ref<UIPropIcon> headFrame;
    FIELDS(PlayerIcon, headIcon, defaultFrame, headFrame)
};

} // namespace Zandrel

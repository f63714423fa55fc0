#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A button that slides in at the side of the reading screen.
struct FloatingButtons {
    Ref<Node> btn;
    float m_fShowPosX = 0;
    float m_fHidePosX = 0;
    /// Whether it moves smoothly, and whether it turns meanwhile.
    bool m_bAnim = false;
    bool m_bRotate = false;
    bool hasShow = false;
    std::string btnName;
};

} // namespace Zandrel

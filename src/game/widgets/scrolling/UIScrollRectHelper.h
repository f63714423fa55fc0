#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Makes the items of the scroll view on its node transparent while they are off the screen.
class UIScrollRectHelper : public Component {
    void OnFrame() override;
};

} // namespace Zandrel

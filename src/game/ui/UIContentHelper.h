#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// On the content of a scroll view: makes the children that are off the screen transparent, so that they are not drawn.
class UIContentHelper : public Component {
    void OnFrame() override;

    bool vertical = false;
    bool horizontal = false;
    FIELDS(UIContentHelper, vertical, horizontal)
};

} // namespace Zandrel

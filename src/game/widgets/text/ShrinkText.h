#pragma once

#include "engine/canvas/text/Label.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A label that takes the largest size at which all of its characters show.
class ShrinkText : public Label {
public:
    ShrinkText();

    int VisibleLines() const;
};

} // namespace Zandrel

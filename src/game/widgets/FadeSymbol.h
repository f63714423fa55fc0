#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Caps the alpha that `Extend::SetOpacity` and `Extend::FadeTo` give to what is on its node.
class FadeSymbol : public Component {
public:
    float EndAlpha = 0;
    FIELDS(FadeSymbol, EndAlpha)
};

} // namespace Zandrel

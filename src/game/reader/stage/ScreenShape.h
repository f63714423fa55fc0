#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigAdaptiveRead;

/// How tall the screen is, for all that the reader places by it. Ratios are height over width.
class ScreenShape {
public:
    static constexpr float DesignRatio = 1.7777778f;    ///< 16:9
    static constexpr float ReferenceRatio = 2.2222223f; ///< 20:9

    static float Ratio();
    /// 0 up to the design ratio, 1 at the reference ratio, and on beyond it.
    static float Tallness();
    /// The row of "adaptive_read" for this screen, if there is one.
    static Shared<ConfigAdaptiveRead> Adaptation();
};

} // namespace Zandrel

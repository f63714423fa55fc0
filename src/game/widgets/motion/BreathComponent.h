#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class BreathType { Scale, VerticalMove };
ENUM_NAMES(BreathType, Scale, VerticalMove)

/// An endless pulse, or an endless bob.
class BreathComponent : public Component {
    void OnStarted() override;
    void StartPulse();
    void StartBob();

    BreathType breathType = BreathType::Scale;
    /// The largest scale or the height of the bob, and the seconds of a cycle. 0 takes a default.
    float multiple = 0;
    float time = 0;
    /// The pulse also fades in and out.
    bool UseAlpha = true;
    /// The pause after each half of a pulse; a default when negative.
    float interval = -1;
    FIELDS(BreathComponent, breathType, multiple, time, UseAlpha, interval)
};

} // namespace Zandrel

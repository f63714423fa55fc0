#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// What the device has to compute with.
struct Hardware {
    /// This machine's, until a host that poses as another writes its own figures here.
    static Hardware& Current();

    int processorCount = 0;
    /// In MHz; 0 when unknown.
    int processorFrequency = 0;
    /// Both in MB.
    int videoMemory = 0;
    int memory = 0;
};

} // namespace Zandrel

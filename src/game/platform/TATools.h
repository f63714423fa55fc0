#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The analytics events.
// TODO(platform): idle.
class TATools {
public:
    static void Init();
    static void SendChapterStart();
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The full-screen promotions.
// TODO(activities): idle.
class SlapFaceLogic : public Object {
public:
    bool showSlapFace = false;
};

} // namespace Zandrel

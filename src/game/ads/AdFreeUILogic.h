#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Shows the offers of ad-free reading.
// TODO(ads): idle.
class AdFreeUILogic : public Object {
public:
    void CheckAdFreePrivilegeShow();
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Leads from a promotion's key to its window.
// TODO(activities): idle.
class JumpLogic : public Object {
public:
    /// Goes on with a jump that waited for this window to hide.
    void ResumeJump(const std::string& windowName);
};

} // namespace Zandrel

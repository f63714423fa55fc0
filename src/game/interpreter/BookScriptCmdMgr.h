#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class BookScriptCmd;

/// Runs a compiled chapter.
// TODO(interpreter): idle.
class BookScriptCmdMgr : public Component {
public:
    /// True during a fast-forward.
    bool IsGoingAndRun() const { return false; }
    /// Notes the first paid choice that the player reaches.
    void PassPayChoice(const BookScriptCmd& cmd) {}
};

} // namespace Zandrel

#pragma once

#include "game/interpreter/BookScriptCmd.h"

namespace Zandrel {

/// A command made of steps that take time.
// TODO(interpreter): it has no steps yet.
class BookScriptWaitingCmd : public BookScriptCmd {
public:
    bool IsSectionOffsetCmd() const override { return true; }

protected:
    /// Appends the steps of the kind.
    virtual void InitCmdList() {}
};

} // namespace Zandrel

#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

/// Starts an effect of the book's list.
class BookScriptCmd_Effect : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Effect; }

    std::string name;
    /// Looked up when the command begins.
    std::string effType;
    float setPos = 0;
};

class BookScriptCmd_EffectClose : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::EffectClose; }
    bool IsSectionOffsetCmd() const override { return true; }

    std::string name;
};

/// Ends the first effect and starts the second.
class BookScriptCmd_EffectOpenClose : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Effect; }

    std::string effName_One;
    std::string effName_Two;
    std::string effType_Two;
};

} // namespace Zandrel

#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmd_VideoBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::VideoBegin; }

    std::string name;
};

class BookScriptCmd_VideoEnd : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::VideoEnd; }

    std::string name;
};

} // namespace Zandrel

#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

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

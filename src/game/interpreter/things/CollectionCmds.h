#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmd_CollectItem : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CollectItem; }

    std::string collectName;
    /// "+" or "-".
    std::string op;
    int value = 0;
};

class BookScriptCmd_CollectItemShow : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CollectItemShow; }

    std::string collectName;
};

class BookScriptCmd_Journal : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Journal; }

    /// The key of the entry.
    std::string msg;
};

class BookScriptCmd_MagicBook : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::MagicBook; }

    std::string title;
};

class BookScriptCmd_Vademecum : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Vademecum; }

    std::string title;
};

} // namespace Zandrel

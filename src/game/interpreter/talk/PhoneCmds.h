#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmd_PhoneCallBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PhoneCallBegin; }

    std::string roleName;
    /// The background of a video call; empty for a voice call.
    std::string sceneName;
    /// Picks the face for a role without one.
    std::string sex = "female";
};

class BookScriptCmd_PhoneCallEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PhoneCallEnd; }
};

class BookScriptCmd_PhoneTextBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PhoneTextBegin; }

    std::string roleName;
    std::string sex = "female";
};

class BookScriptCmd_PhoneTextEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PhoneTextEnd; }
};

class BookScriptCmd_ShowPhone : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ShowPhone; }
};

} // namespace Zandrel

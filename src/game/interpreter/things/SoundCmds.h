#pragma once

#include "game/interpreter/BookScriptCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmd_PlayMusic : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PlayMusic; }
    bool IsSectionOffsetCmd() const override { return true; }

    std::string musicName;
};

class BookScriptCmd_PlaySound : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PlaySound; }
    bool IsSectionOffsetCmd() const override { return true; }

    std::string soundName;
    int count = 1;
};

class BookScriptCmd_StopMusic : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::StopMusic; }
    bool IsSectionOffsetCmd() const override { return true; }
};

class BookScriptCmd_StopSound : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::StopSound; }
};

class BookScriptCmd_MusicVolume : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::MusicVolume; }
    bool IsSectionOffsetCmd() const override { return true; }

    float value = 0;
    /// Seconds of the fade.
    float time = 0;
};

} // namespace Zandrel

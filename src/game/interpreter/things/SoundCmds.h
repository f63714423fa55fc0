#pragma once

#include "game/interpreter/BookScriptCmd.h"

namespace Zandrel {

/// Starts the background music, and records it for a resume.
class BookScriptCmd_PlayMusic : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PlayMusic; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void CheckResExist() override;

    std::string musicName;
};

/// Plays a sound so many times over the music, which dips meanwhile. A resume plays none.
class BookScriptCmd_PlaySound : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::PlaySound; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;
    void ImmediateDo() override {}
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void CheckResExist() override;

    std::string soundName;
    int count = 1;
};

/// Stops the music; a resume still plays the one last recorded.
class BookScriptCmd_StopMusic : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::StopMusic; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override { return "*stop music"; }
    void Begin() override;
};

class BookScriptCmd_StopSound : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::StopSound; }
    std::string Format() const override { return "*stop sound"; }
    void Begin() override;
};

/// Fades the music to a volume.
class BookScriptCmd_MusicVolume : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::MusicVolume; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;

    float value = 0;
    /// Seconds of the fade.
    float time = 0;
};

} // namespace Zandrel

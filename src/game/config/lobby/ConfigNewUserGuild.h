#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

enum class GuildType { Option, Chat, Book };

/// An answer in the new player's guide.
struct OptionItem {
    /// Text keys: of the answer, and of the line that follows it, which may be empty.
    std::string optionName;
    std::string optionChat;
    int jumpId = 0;
};

/// A step of the new player's guide, which begins with the table's first row. In a text column "0" stands for none.
struct ConfigNewUserGuild : ConfigRowAutoParse {
    void LinkInfo() override;
    const List<OptionItem>& GetOptionList() const;
    GuildType GetGuildType() const;
    /// The step of that id, or for 0 the one that follows this; empty at the end.
    Shared<ConfigNewUserGuild> Next(int _jumpId = 0) const;

    std::string bgm;
    std::string scene;
    /// The skin of the character who speaks.
    std::string roleModel;
    std::string chat;
    /// 1 shows the analysis screen instead of a chat or options.
    int personalProgress = 0;
    /// A big book id.
    int bookId = 0;
    int jumpId = 0;
    std::string title;
    std::string optionTittle;
    /// Each is an `OptionItem`'s two keys apart by "|".
    std::string option1;
    std::string option2;
    std::string option3;
    std::string option4;
    std::string option5;
    int optionJumpId1 = 0;
    int optionJumpId2 = 0;
    int optionJumpId3 = 0;
    int optionJumpId4 = 0;
    int optionJumpId5 = 0;
    int maxChoose = 0;
    FIELDS(ConfigNewUserGuild, bgm, scene, roleModel, chat, personalProgress, bookId, jumpId, title, optionTittle,
           option1, option2, option3, option4, option5, optionJumpId1, optionJumpId2, optionJumpId3, optionJumpId4,
           optionJumpId5, maxChoose)

private:
    void AddOption(std::string_view text, int optionJumpId);

    List<OptionItem> m_options;
};

class ConfigNewUserGuildList : public TConfigList<ConfigNewUserGuild> {};

} // namespace Zandrel

/*
 * Gathers a guide step's five option columns into one list, decides what kind of step it is, and
 * finds the step that follows. The list is built in LinkInfo, so GetGuildType and GetOptionList
 * depend on that having run.
 */
#include "game/config/lobby/ConfigNewUserGuild.h"

#include "game/config/Config.h"

namespace Zandrel {

void ConfigNewUserGuild::LinkInfo() {
    // Keeps a second run from doubling the options.
    m_options.clear();
    AddOption(option1, optionJumpId1);
    AddOption(option2, optionJumpId2);
    AddOption(option3, optionJumpId3);
    AddOption(option4, optionJumpId4);
    AddOption(option5, optionJumpId5);
}

void ConfigNewUserGuild::AddOption(std::string_view text, int optionJumpId) {
    // Skipped columns leave no gap: if option2 is "0", option3 takes index 1.
    if (text.empty() || text == "0") return;
    const List<std::string> keys = Strings::Split(text, '|');
    m_options.push_back({keys[0], keys.HasIndex(1) ? keys[1] : "", optionJumpId});
}

const List<OptionItem>& ConfigNewUserGuild::GetOptionList() const {
    return m_options;
}

GuildType ConfigNewUserGuild::GetGuildType() const {
    // Options win over a chat, and a chat over a book.
    if (!m_options.empty()) return GuildType::Option;
    if (chat != "0") return GuildType::Chat;
    return bookId != 0 ? GuildType::Book : GuildType::Option;
}

Shared<ConfigNewUserGuild> ConfigNewUserGuild::Next(int _jumpId) const {
    const int next = _jumpId != 0 ? _jumpId : jumpId;
    return next != 0 ? Config::Get()->new_user_guild->Find(next) : nullptr;
}

} // namespace Zandrel

#include "game/config/story/StoryTable.h"

#include "game/config/core/ConfigFiles.h"

namespace Zandrel {

bool NamesMatch(std::string_view a, std::string_view b) {
    return Strings::EqualsIgnoreCase(Strings::TrimView(a), Strings::TrimView(b));
}

void LoadStoryTable(ConfigTable& table, std::string_view bookName, std::string_view fileName) {
    if (const auto content = ConfigFiles::ReadOfBook(bookName, fileName)) table.LoadContent(fileName, *content);
}

} // namespace Zandrel

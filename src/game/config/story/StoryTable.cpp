/*
 * Reads a book's file and hands its text to the table, if the file exists.
 */
#include "game/config/story/StoryTable.h"

#include "game/config/core/ConfigFiles.h"

namespace Zandrel {

void LoadStoryTable(ConfigTable& table, std::string_view bookName, std::string_view fileName) {
    if (const auto content = ConfigFiles::ReadOfBook(bookName, fileName)) table.LoadContent(fileName, *content);
}

} // namespace Zandrel

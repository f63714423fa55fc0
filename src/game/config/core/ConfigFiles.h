#pragma once

#include "game/kernel/Prelude.h"

/// Where the text of a table is found. Each gives nothing, and logs nothing, for a file that is not there.
namespace Zandrel::ConfigFiles {

/// A table of the game: the one built into the program, else the downloaded one.
std::optional<std::string> Read(std::string_view name);
/// A table of one book, and one that all books share.
std::optional<std::string> ReadOfBook(std::string_view bookName, std::string_view name);
std::optional<std::string> ReadOfAllBooks(std::string_view name);

} // namespace Zandrel::ConfigFiles

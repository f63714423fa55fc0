/*
 * Splits at the bar and keeps two parts: "a|b|c" gives "a" and "b", while "a" empties the second.
 */
#include "game/playerdata/books/BarPair.h"

namespace Zandrel {

void ReadBarPair(std::string_view text, std::string& first, std::string& second) {
    if (text.empty()) return;
    const List<std::string> parts = Strings::Split(text, '|');
    first = parts[0];
    second = parts.HasIndex(1) ? parts[1] : "";
}

} // namespace Zandrel

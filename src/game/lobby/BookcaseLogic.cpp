/*
 * Finds a bookcase text by its exact name; the returned pointer refers into TagList, so changing
 * that list can invalidate it.
 */
#include "game/lobby/BookcaseLogic.h"

namespace Zandrel {

const LobbyText* BookcaseLogic::GetLoobyText(std::string_view name) const {
    const auto at =
        std::find_if(TagList.begin(), TagList.end(), [&](const LobbyText& text) { return text.name == name; });
    return at == TagList.end() ? nullptr : &*at;
}

} // namespace Zandrel

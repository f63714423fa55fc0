/*
 * Finds a book's cover row by global name and builds its resource path, in which the folder
 * appears twice: "abc" gives "system/Books/abc/cover/abc_cover".
 */
#include "game/config/lobby/ConfigBookCover.h"

namespace Zandrel {

Shared<ConfigBookCover> ConfigBookCoverList::GetResPath(std::string_view globalName) const {
    return FindBy(&ConfigBookCover::globalName, globalName);
}

std::string ConfigBookCoverList::GetLocalCoverPath(std::string_view globalName) const {
    const auto cover = GetResPath(globalName);
    return cover ? Format("system/Books/{0}/cover/{0}_cover", cover->resPath) : "";
}

} // namespace Zandrel

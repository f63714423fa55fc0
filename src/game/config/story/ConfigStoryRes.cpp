/*
 * Gathers a book's resources of several kinds in one list and finds them by kind and name.
 * LoadBook calls LoadResList for each kind, which stamps its rows with that kind; the lookups
 * depend on the stamp to tell a role from an item of the same name.
 */
#include "game/config/story/ConfigStoryRes.h"

#include "game/config/core/ConfigFiles.h"

namespace Zandrel {

std::string ConfigStoryRes::LocalPath() const {
    return Concat("Books/", book, "/", EnumName(subDir), "/", resName);
}

// The resource's name comes twice: a role "Anna" of the book "B1" gives "Books/B1/role/Anna/Anna".
std::string ConfigStoryRes::LocalPathBlueprint() const {
    return Concat(LocalPath(), "/", resName);
}

void ConfigStoryResList::LoadBook(std::string_view bookName) {
    using enum EResSubDir;
    for (EResSubDir subDir : {role, item, bg, effect, music, video}) LoadResList(bookName, subDir);
}

void ConfigStoryResList::LoadResList(std::string_view bookName, EResSubDir subDir) {
    const std::string file = EnumName(subDir);
    const bool isCommon = subDir == EResSubDir::effect || subDir == EResSubDir::music;
    const auto content = isCommon ? ConfigFiles::ReadOfAllBooks(file) : ConfigFiles::ReadOfBook(bookName, file);
    if (!content) return;

    // AppendContent adds behind the rows of the kinds loaded before. Only rows from this index on
    // may be stamped, or earlier roles would turn into items.
    const int firstNew = mValues.Count();
    AppendContent(file, *content);
    for (const auto& row : std::span(mValues).subspan(firstNew)) {
        row->subDir = subDir;
        row->name = Strings::ToLower(row->name);
    }
}

Shared<ConfigStoryRes> ConfigStoryResList::FindRes(EResSubDir subDir, std::string_view name) const {
    const auto findBy = [&](std::string ConfigStoryRes::*column) {
        return FindFirst(
            [&](const auto& row) { return row.subDir == subDir && UtilString::CompareIgnoreCase(row.*column, name); });
    };
    // Two passes over the list let a match by name win even over an earlier row that matches by
    // resName.
    const auto named = findBy(&ConfigStoryRes::name);
    return named ? named : findBy(&ConfigStoryRes::resName);
}

Shared<ConfigStoryRes> ConfigStoryResList::FindFirstRes(EResSubDir subDir) const {
    return FindFirst([subDir](const auto& row) { return row.subDir == subDir; });
}

List<Shared<ConfigStoryRes>> ConfigStoryResList::FindResByType(EResSubDir subDir) const {
    return FindAll([subDir](const auto& row) { return row.subDir == subDir; });
}

List<std::string> ConfigStoryResList::FindAllRoleName() const {
    List<std::string> names;
    for (const auto& row : FindResByType(EResSubDir::role)) names.push_back(row->name);
    return names;
}

} // namespace Zandrel

/*
 * Sorts a listed file into its kind by looking at its path alone. `Init` turns the file name into
 * the list key, cuts the key into segments, and records either book details, story editor details
 * or system flags. The queries below only read those results, so `fileName` has to be set and
 * `Init` run before they mean anything.
 */
#include "game/resources/lists/FileSystemInfo.h"

#include "engine/io/Files.h"

namespace Zandrel {

// For a file named "bg_room_day" the type is "room" and the name is "day"; a token that is missing
// gives an empty text.
std::string FileSystemInfo::BookInfo::GetBgType() const {
    return fileNameTokens.HasIndex(1) ? fileNameTokens[1] : "";
}

std::string FileSystemInfo::BookInfo::GetBgName() const {
    return fileNameTokens.HasIndex(2) ? fileNameTokens[2] : "";
}

std::string FileSystemInfo::WithoutExtension(std::string_view name) {
    const std::string extension = Strings::Trim(Files::ExtensionOf(name));
    std::string key = extension.empty() ? std::string(name) : Strings::Replace(name, extension, "");
    // Flat names gain folders this way: "books-abc-x" becomes "books/abc/x".
    std::ranges::replace(key, '-', '/');
    return key;
}

bool FileSystemInfo::compareString(std::string_view x, std::string_view y, bool ignoreCase) {
    return ignoreCase ? Strings::EqualsIgnoreCase(x, y) : x == y;
}

void FileSystemInfo::Init() {
    fileNameNoExt = Strings::ToLower(WithoutExtension(fileName));
    isThumb = Strings::Contains(fileNameNoExt, "_thumb");
    bookInfo.reset();

    // The segments are views into `fileNameNoExt`, which must stay unchanged while they are in
    // use.
    const List<std::string_view> segments = Strings::SplitViews(fileNameNoExt, '/');
    // A book file needs four segments. Shorter paths such as "books/common/shader", and those
    // below "books/config" or a book's "new" folder, fall through to the system files.
    if (segments[0] == "books" && segments.Count() >= 4 && segments[1] != "config" && segments[2] != "new") {
        bookInfo = {std::string(segments[1]), std::string(segments[2]), NameTokens()};
        isCover = segments[2] == "cover";
        isBookConfig = segments[1] == "common" && segments[2] == "config";
    } else if (segments[0] == "storyeditor" && segments.Count() >= 2) {
        storyEditorInfo = {.subDir = std::string(segments[1]), .fileNameTokens = NameTokens()};
        // A third segment "abc_hero" gives the book "abc" and the role "hero"; further pieces are
        // ignored. With fewer than two pieces both names are left unset, while `subDir` stays.
        const List<std::string> names = Strings::Split(segments.HasIndex(2) ? segments[2] : "", '_');
        if (names.Count() < 2) return;
        storyEditorInfo->bookShortName = names[0];
        storyEditorInfo->roleName = names[1];
    } else {
        ClassifySystemFile(segments);
    }
}

void FileSystemInfo::ClassifySystemFile(const List<std::string_view>& segments) {
    if (segments.Count() == 3 && segments[1] == "common" && segments[2] == "shader") {
        isCommonShader = true;
    } else if (segments.Count() >= 2 && segments[0] == "lobby" && segments[1] == "config") {
        // Tested on `fileName`, since the key has lost its extension. Every other file below
        // "lobby/config" counts as plain config.
        isSystemConfigZip = fileName.ends_with("config.zip");
        isSystemConfig = !isSystemConfigZip;
    } else {
        isIcon = fileNameNoExt == "icon";
        isLuaScripts = segments[0] == "luascripts";
    }
}

List<std::string> FileSystemInfo::NameTokens() const {
    // Cut from `fileName` rather than the key, so the tokens keep their case.
    return Strings::Split(Files::StemOf(fileName), '_');
}

bool FileSystemInfo::IsBook() const {
    return bookInfo.has_value();
}

bool FileSystemInfo::IsStoryEditor() const {
    return storyEditorInfo.has_value();
}

bool FileSystemInfo::IsCover() const {
    return isCover;
}

bool FileSystemInfo::IsLuaScripts() const {
    return isLuaScripts;
}

bool FileSystemInfo::IsConfig() const {
    return isSystemConfig;
}

bool FileSystemInfo::IsConfigZip() const {
    return isSystemConfigZip;
}

bool FileSystemInfo::IsBookCommonConfig() const {
    return isBookConfig;
}

bool FileSystemInfo::IsIcon() const {
    return isIcon;
}

bool FileSystemInfo::IsManifest(EResDownloadDir dir) const {
    // Case is ignored because the key is in lower case and the name built here is not.
    return compareString(fileNameNoExt, Concat(EnumName(dir), "Root"), true);
}

bool FileSystemInfo::IsDepend(EResDownloadDir dir) const {
    return isCommonShader || IsManifest(dir);
}

bool FileSystemInfo::IsSystem(EResDownloadDir dir) const {
    return (!IsBook() && !IsStoryEditor()) || IsManifest(dir);
}

bool FileSystemInfo::IsKeptWithCover() const {
    // A bundled cover such as "books/abc/cover" has three segments and so no `bookInfo`; only the
    // ending of its key can identify it.
    return IsBook() ? isCover : fileNameNoExt.ends_with("/cover");
}

} // namespace Zandrel

#pragma once

#include "game/config/story/StoryTable.h"

namespace Zandrel {

/// The folders of a book, by these names.
enum class EResSubDir { bg, config, cover, icon, item, script, video, effect, music, role };
ENUM_NAMES(EResSubDir, bg, config, cover, icon, item, script, video, effect, music, role)

/// A role, item, background, effect, piece of music or video that scripts can name.
struct ConfigStoryRes : ConfigRowAutoParse {
    /// "Books/<book>/<folder>/<resName>".
    std::string LocalPath() const;
    /// Of the template in the folder at `LocalPath`.
    std::string LocalPathBlueprint() const;

    /// In lower case, once it is in a book's list.
    std::string name;
    std::string resName;
    /// The book whose folder holds the file.
    std::string book;
    /// For a role, pieces apart by "|"; a first piece "1" marks a role of the player's.
    std::string type;
    EResSubDir subDir = EResSubDir::bg;
    FIELDS(ConfigStoryRes, name, resName, book, type, subDir)
};

/// Every resource of one book.
class ConfigStoryResList : public StoryTable<ConfigStoryRes> {
public:
    /// Adds the book's roles, items, backgrounds and videos, and the effects and music of all books.
    void LoadBook(std::string_view bookName);
    /// Adds the rows of one folder's file, if there is one.
    void LoadResList(std::string_view bookName, EResSubDir subDir);

    /// By `name`, else by `resName`.
    Shared<ConfigStoryRes> FindRes(EResSubDir subDir, std::string_view name) const;
    Shared<ConfigStoryRes> FindFirstRes(EResSubDir subDir) const;
    List<Shared<ConfigStoryRes>> FindResByType(EResSubDir subDir) const;
    List<std::string> FindAllRoleName() const;
};

enum class EStoryResType { Scene, Effect, Role, IconFace, Sound, Video, Item, Closet, CollectBlueprint };
ENUM_NAMES(EStoryResType, Scene, Effect, Role, IconFace, Sound, Video, Item, Closet, CollectBlueprint)

/// A file that a chapter needs.
struct ConfigBookChapterResInfo : ConfigRowAutoParse {
    int Chapter = 0;
    EStoryResType ResType = EStoryResType::Scene;
    std::string FileName;
    FIELDS(ConfigBookChapterResInfo, Chapter, ResType, FileName)
};

/// The file "book_res_list".
class ConfigBookChapterResInfoList : public StoryTable<ConfigBookChapterResInfo> {};

} // namespace Zandrel

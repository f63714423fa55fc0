#pragma once

#include "game/config/story/ConfigBookAvatar.h"
#include "game/config/story/ConfigStoryCloth.h"
#include "game/config/story/ConfigStoryItems.h"
#include "game/config/story/ConfigStoryRes.h"

namespace Zandrel {

class DataStoryRole;
class StoryDataMgr;

/// The open book as scripts see it: its tables, the names of its roles and the state of its story.
///
/// The reader's manager is one. It needs no scene, so tools and tests compile chapters against one of their own.
class BookContext {
public:
    BookContext() = default;
    BookContext(const BookContext&) = delete;
    virtual ~BookContext();

    /// The open book; while there is none, a book with nothing in it. Do not keep the reference.
    static BookContext& Current();
    static bool IsOpen();
    /// Makes this the open book, until it is destroyed or another is opened.
    void MakeCurrent();

    /// Takes the name, reads those tables of the book that are declared here, and calls `InitRoleNameList`.
    void LoadScriptTables(std::string_view bookName);
    /// Builds the lists of roles, and finds the main player, from `configResList`.
    void InitRoleNameList();

    // Roles, in lower case.
    /// The book's roles, then the unknown ones.
    const List<std::string>& GetRoleList() const { return mRoleList; }
    /// Speakers who have not been introduced.
    const List<std::string>& GetUnknownRoleList() const { return mUnknownRoleList; }
    /// The names that are one word although they hold a blank or a full stop.
    const List<std::string>& GetSpecialRoleList() const { return mSpecialRoleList; }
    const std::string& GetMainPlayer() const { return mMainPlayerName; }

    struct SpecialName {
        /// As listed.
        std::string_view name;
        /// In bytes of the text, which may differ from those of `name`.
        std::size_t length = 0;
    };
    /// The longest special name that stands at the byte `start`. Except for "...", it must be followed by white space,
    /// one of `splitters` or the end of the text.
    std::optional<SpecialName> FindFirstSpecialRoleName(std::string_view text, std::size_t start,
                                                        std::string_view splitters) const;

    // The other words that a script may use, in lower case.
    List<std::string> ResNames(EResSubDir subDir) const;
    List<std::string> AvatarConfigNames() const;
    List<std::string> ItemPropNames() const;
    List<std::string> ItemSignNames() const;
    List<std::string> ItemSearchingNames() const;
    List<std::string> ItemCollectNames() const;
    /// Signs, properties, things to search for and item resources.
    List<std::string> AllItemNames() const;
    /// The number of an avatar in either table; 0 when neither has it.
    int GetAvatarConfigPartID(std::string_view role, std::string_view avatarName) const;
    /// Its kind, likewise.
    EAvatar GetAvatarConfigPosition(std::string_view role, std::string_view avatarName) const;
    bool ItemIsProperty(std::string_view name) const;
    /// The index of the command that has this many lines of its section left, as old saves name a position; else 0.
    virtual int GetCurCmdIndexByParyName(const std::string& partName, int remainLine) const;

    // The state of the story. What is missing counts as 0. Items are the main player's.
    Shared<DataStoryRole> FindStoryRole(std::string_view role) const;
    int GetRoleProp(std::string_view role, std::string_view prop) const;
    int GetRoleAvatar(std::string_view role, EAvatar type) const;
    int ItemCount(std::string_view item) const;
    bool IsItemGained(std::string_view item) const;

    /// These add to `storyParseItemList` and `storyParsePropList` what is not there yet.
    void NoteParsedItem(std::string_view item);
    void NoteParsedProp(const std::string& role, const std::string& prop);
    /// Where commands report. It goes to the book log, which is silent in the game.
    virtual void LogLineError(int chapter, int line, std::string_view content, std::string_view message);

    /// The global name, which is also the book's folder.
    std::string mBookName;
    /// How many commands ahead files are downloaded.
    int preCmdsCount = 20;
    ConfigStoryResList configResList;
    ConfigBookAvatarList configAvatarList;
    ConfigStoryAvatarEnList configAvatarEnList;
    ConfigStoryItemPropList configItemPropList;
    ConfigStoryItemSearchingList configItemSearchingList;
    ConfigStoryItemSignList configItemSignList;
    ConfigStoryItemCollectList configItemCollectList;
    ConfigStoryItemVademecumList configItemVademecumList;
    ConfigStoryItemJournalList configItemJournalList;
    ConfigStoryMagicBookList configMagicBookList;
    ConfigStoryClothList configClothList;
    /// Empty in a book that is only compiled.
    Shared<StoryDataMgr> storyData;
    /// For the tester's console: the items that the compiled chapters name, in upper case, and the properties that they
    /// change, by role.
    List<std::string> storyParseItemList;
    Dict<std::string, List<std::string>> storyParsePropList;

protected:
    std::string mMainPlayerName;
    List<std::string> mMainPlayerNames;

private:
    List<std::string> mUnknownRoleList;
    List<std::string> mRoleList;
    List<std::string> mSpecialRoleList;
    std::unordered_set<std::string> m_parsedItems;
};

} // namespace Zandrel

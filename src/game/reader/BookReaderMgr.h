#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/script/BookContext.h"

namespace Zandrel {

class BookCamera;
class BookResLoader;
class BookRoleMgr;
class BookSceneMgr;
class BookScriptCmdFrame;
class StaticRoleData;

/// The open book, and the way to every part of the reader.
// TODO(reader): only what the stage needs is here. Reading, resuming, downloads, read time, items, the windows' tables
// and closing the book are to come.
class BookReaderMgr : public SingletonObject<BookReaderMgr>, public BookContext {
public:
    BookReaderMgr();

    /// Loads the book's tables and lists.
    void OpenBook(const std::string& bookName);
    /// Compiles a chapter and loads the story's state. Gives the commands in the order of their lines.
    Shared<BookScriptCmdFrame> StartParsing(int chapterId, const std::string& content);

    /// Whether the book has the older kind of skeletal roles, or layered ones.
    bool IsOldStoryBook() const;
    bool IsStaticRoleBook() const;

    /// A script may hand the player's part to other roles. Those count as changed until they have been shown anew.
    bool IsMainPlayer(std::string_view roleName) const;
    void AddMainPlayer(const std::string& roleName);
    void RemoveMainPlayer(const std::string& roleName);
    bool IsPlayerChanged(std::string_view roleName) const;
    void RemovePlayerChanged(std::string_view roleName);

    /// Empty while a book is only being opened.
    OptionalRef<BookRoleMgr> roleMgr;
    OptionalRef<BookSceneMgr> sceneMgr;
    OptionalRef<BookCamera> bookCamera;
    FIELDS(BookReaderMgr, roleMgr, sceneMgr, bookCamera)

    /// The big book id.
    int mBookId = 0;
    /// How many commands ahead roles are loaded.
    int preLoadRoleCmdsCount = 100;
    Shared<BookResLoader> storyResLoader;
    Shared<StaticRoleData> staticRoleData;

private:
    void OnCreated() override;

    List<std::string> mPlayerChangedList;
};

} // namespace Zandrel

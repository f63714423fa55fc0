#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/script/BookContext.h"

namespace Zandrel {

enum class EVideoResultType;
class BookCamera;
class BookNetMgr;
class BookResLoader;
class BookRoleMgr;
class BookSceneMgr;
class BookScriptCmdFrame;
class BookScriptCmdMgr;
class DataOfficialBook;
class DownloadFileInfo;
class StaticRoleData;

/// The open book, and the way to every part of the reader. See docs/reader.md.
///
/// The loading window makes one without a stage, to list a chapter's files. The reading scene makes the real one, and
/// calls `OpenBook` and then `PrepareAdShow`.
class BookReaderMgr : public SingletonObject<BookReaderMgr>, public BookContext {
public:
    BookReaderMgr();

    // Opening, reading and leaving

    /// Loads the book's tables and lists. A failure is logged, and leaves the rest unloaded.
    void OpenBook(const std::string& bookName);
    /// Starts reading, after the chapter's advertisement if it has one.
    void PrepareAdShow();
    /// Loads the current chapter and lets it run from the saved place.
    void StartReading();
    /// Puts the stage, the cameras, the music and the effects as the story's state has them.
    void RestoreReadState();
    /// Stops counting the read time.
    void ChapterEnd();
    /// Saves, and leaves for the lobby.
    void CloseReadBookLogic();
    void ResetBook();
    void SetBookCameraOnEnable(bool enable);

    // Chapters, by their number from 1

    void LoadChapter(int i);
    void LoadNextChapter();
    void Replay();
    /// False when the current book has no script for that chapter.
    bool LoadChapterScript(int i, std::string& script) const;
    /// Compiles a chapter and loads the story's state. Gives the commands in the order of their lines.
    Shared<BookScriptCmdFrame> StartParsing(int chapterId, const std::string& content);
    int GetCurChapterIndex() const;
    int GetCurCmdIndexByParyName(const std::string& partName, int remainLine) const override;
    /// Lines between two saves at the service.
    int GetSaveThreshold() const;
    /// Seconds spent in this chapter, over all sittings.
    int GetReadTime() const;

    /// Asks for the files of the commands from that index on, the nearest first.
    void StartDownload(int index);
    void OnDownloadFinished(Shared<DownloadFileInfo> downloadInfo);

    // The advertisement before a chapter

    bool HasPreAd(const Shared<DataOfficialBook>& book, int chapterId) const;
    /// An older rule, which draws lots.
    bool HasPreAd(const Shared<DataOfficialBook>& book) const;
    void OnWatchAdCallBack(EVideoResultType result);

    // Roles

    /// Whether the book has the older kind of skeletal roles, or layered ones.
    bool IsOldStoryBook() const;
    bool IsStaticRoleBook() const;
    /// The longest role name that the text begins with: 0 and the name, or -1.
    int FindFirstRoleName(std::string_view text, std::string& roleName) const;
    bool IsUnknownPlayer(std::string_view roleName) const;

    /// A script may hand the player's part to other roles. Those count as changed until they have been shown anew.
    bool IsMainPlayer(std::string_view roleName) const;
    void AddMainPlayer(const std::string& roleName);
    void RemoveMainPlayer(const std::string& roleName);
    bool IsPlayerChanged(std::string_view roleName) const;
    void RemovePlayerChanged(std::string_view roleName);

    // Items and properties. `op` is "+" or "-"; any other changes nothing.

    /// Of the main player.
    void AddItem(std::string_view item, int count, std::string_view op);
    /// An empty role name stands for the main player.
    void SetItem(std::string_view roleName, std::string_view item, int count);
    /// Only of a role that the story has met.
    void AddRoleProp(std::string_view role, std::string_view prop, int value, std::string_view op);

    /// Empty while a book is only being opened.
    OptionalRef<BookRoleMgr> roleMgr;
    OptionalRef<BookSceneMgr> sceneMgr;
    OptionalRef<BookCamera> bookCamera;
    FIELDS(BookReaderMgr, roleMgr, sceneMgr, bookCamera)
    Ref<BookScriptCmdMgr> cmdMgr;
    Shared<BookNetMgr> netMgr;
    Shared<BookResLoader> storyResLoader;
    Shared<StaticRoleData> staticRoleData;

    ConfigBookChapterResInfoList configChapterResList;
    ConfigStoryPayItemList configPayItemList;
    ConfigStoryUIItemDic configUIItemDic;

    /// The big book id.
    int mBookId = 0;
    /// How many commands ahead roles are loaded.
    int preLoadRoleCmdsCount = 100;
    /// Lines shown and seconds read in this sitting.
    int readLine = 0;
    int curReadTime = 0;
    /// 1 once the option window has shown that it scrolls; once a paid choice has been checked.
    int isShowScrollAnim = 0;
    int isCheckPCOption = 0;
    /// How the story windows place roles: bits from the service, as of the last book opened.
    static inline int rolePosModel = 0;

private:
    void OnCreated() override;
    void OnQuit() override;

    void LoadTables(const std::string& bookName);
    void Resume();
    void ShowNewBookTask() const;
    Routine CountReadTime();

    int mSaveStepThreshold = 50;
    int mCurChapterIndex = 0;
    List<std::string> mPlayerChangedList;
    RoutineHandle m_readClock;
};

} // namespace Zandrel

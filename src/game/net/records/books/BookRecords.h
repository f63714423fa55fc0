#pragma once

// A book as the service describes it, and the player's record of reading it.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct HideOptionConfigInfo {
    List<List<int>> task;
    std::string rewardStr;
    FIELDS(HideOptionConfigInfo, task, rewardStr)
};

/// What seldom changes about a book. The client caches it under its `bookKey`.
struct BookBase {
    std::string BookName;
    std::string BookSummary;
    std::string BookResource; ///< the book's global name, which names its resource folder
    int BookTime = 0;
    std::string Preface; ///< the preface and the book's sign, joined by "|"
    int OpenDate = 0;
    int Remind = 0;
    int RemindExpire = 0;
    int Language = 0;  ///< the edition's language
    int BigBookId = 0; ///< the id shared by all language editions of the book
    std::string slogan;
    List<int> olBookId;      ///< the ids of the book's editions
    List<int> OpenLanguages; ///< parallel to the next two lists
    List<int> olChapterCount;
    List<int> olFinishState;
    int ScriptType = 0;
    std::string BookTags; ///< tag ids joined by "#"
    std::string coverMusic;
    int titlePos = 0;
    int CompleteDate = 0;
    int RoleResType = 0;
    int IsAdult = 0;
    std::string buyoutPrice; ///< the whole-book buy-out price: currency number and amount joined by ","
    std::string sourcePrice;
    std::string costChoiceCount; ///< ints joined by ","
    Shared<HideOptionConfigInfo> unlockTask;
    int hasHideOption = 0;
    FIELDS(BookBase, BookName, BookSummary, BookResource, BookTime, Preface, OpenDate, Remind, RemindExpire, Language,
           BigBookId, slogan, olBookId, OpenLanguages, olChapterCount, olFinishState, ScriptType, BookTags, coverMusic,
           titlePos, CompleteDate, RoleResType, IsAdult, buyoutPrice, sourcePrice, costChoiceCount, unlockTask,
           hasHideOption)
};

/// One language edition in a list of books.
struct OfficialBookRes {
    int BookSource = 0; ///< 1 for a book of the official catalogue
    int BookId = 0;     ///< the book id (one language edition)
    int BookReading = 0;
    int BookLike = 0;
    int BookComment = 0;
    int MonthRead = 0;
    std::string bookKey; ///< the version of `bookBase`; empty when the client's cached one still holds
    int isFa = 0;        ///< the favourite mark
    Shared<BookBase> bookBase;
    FIELDS(OfficialBookRes, BookSource, BookId, BookReading, BookLike, BookComment, MonthRead, bookKey, isFa, bookBase)
};

struct ActivityBuyOutInfo {
    int id = 0;
    Dict<std::string, List<int>> c; ///< chapter ids unlocked during the activity, by edition id
    FIELDS(ActivityBuyOutInfo, id, c)

    void ClearData();
};

struct BuyOutBoughtInfo {
    ActivityBuyOutInfo a;
    List<int> b;                    ///< books bought whole
    Dict<std::string, List<int>> u; ///< unlocked chapter ids by edition id
    FIELDS(BuyOutBoughtInfo, a, b, u)
};

struct HideOptionUnLockInfo {
    int g = 0;   ///< 1 once the reward is claimed
    List<int> u; ///< the unlocked tasks
    FIELDS(HideOptionUnLockInfo, g, u)
};

/// How far the player has got in a big book.
struct ReadBookRes {
    int bookId = 0; ///< the big book id
    int curChapterId = 0;
    int curChapterStatus = 0;
    std::string curChapterProgressInter; ///< JSON: {"map": [[edition id, fraction read], ...]}
    int lastReadTime = 0;
    int firstCompletedTime = 0;
    int lastCompletedTime = 0;
    int curLanguage = 0;
    std::string preface; ///< the next chapter's summary and title joined by "|"
    int historyChapterId = 0;
    int isShow = 0;
    Shared<BuyOutBoughtInfo> buyout;
    Shared<HideOptionUnLockInfo> unlockTask;
    FIELDS(ReadBookRes, bookId, curChapterId, curChapterStatus, curChapterProgressInter, lastReadTime,
           firstCompletedTime, lastCompletedTime, curLanguage, preface, historyChapterId, isShow, buyout, unlockTask)
};

struct BookBigCoverRes {
    std::string bg;
    std::string db;
    FIELDS(BookBigCoverRes, bg, db)
};

struct UserReadingBook {
    int id = 0;
    std::string res;
    std::string name;
    List<int> books;
    FIELDS(UserReadingBook, id, res, name, books)
};

struct LikeBookRes {
    int bookId = 0;
    int collectTime = 0;
    FIELDS(LikeBookRes, bookId, collectTime)
};

struct BuyOutConfigInfo {
    int bookId = 0;
    std::string buyoutPrice;
    std::string sourcePrice;
    std::string costChoiceCount;
    FIELDS(BuyOutConfigInfo, bookId, buyoutPrice, sourcePrice, costChoiceCount)
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/EBookState.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zandrel {

enum class ETicketType;
enum class EUnLockType;
struct BookExposureData;
class DataOfficialBook;
class DataOfficialBookRead;

/// The heading and the text shown under a book's cover.
struct ShowTitleAndSummary {
    std::string title;
    std::string synopsis;
};

/// Decides how a book is entered and paid for, and hands it to the reader; at a chapter's end it sends the chapter.
/// It also gives the texts and small marks drawn on a book's cover.
///
/// A Play control asks `GetBookState` and then follows one rule: an unread or started book of chapter buy-outs goes
/// to `HandleChapterBuyOut`, any other to `PlayBook`; at a chapter's end, `HandleConsumeTicketLogic` chooses the
/// ticket first. `PlayFromState` applies that rule.
class LobbyBookInfoLogic : public Object {
public:
    /// The player is going on from a chapter's ending to the next chapter.
    bool enterNextChapter = false;
    /// The big book id of the last book entered from a banner.
    int bannerEnterBook = 0;
    /// The service's time when the book was entered; after a chapter's end, the seconds it took.
    int readTime = 0;

    EBookState GetBookState(const Shared<DataOfficialBook>& book) const;
    /// Entering costs no ticket: a bought-out chapter, the first chapter, a day pass or a free book.
    bool IsFreeTicket(const Shared<DataOfficialBook>& book, int chapterId, bool isReset) const;
    /// Whether the chapter was bought out.
    bool IsChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId) const;
    /// The same, but a book bought whole has every chapter, and chapter 0 is the current one.
    bool IsCurrentChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId = 0) const;
    void UnlockChapter(int bookId, EUnLockType unlockType);
    bool HasNewChapter(const Shared<DataOfficialBook>& book) const;

    /// Calls back with the ticket to pay with, or shows the way to one and never calls back.
    void HandleConsumeTicketLogic(const Shared<DataOfficialBook>& book, Action<ETicketType> call,
                                  bool allowVideoTicket);
    /// The same at a chapter's end; in any other state it calls back with a normal ticket at once.
    void HandleConsumeTicketLogic2(const Shared<DataOfficialBook>& book, Action<ETicketType> call,
                                   bool allowVideoTicket);
    void HandleChapterBuyOut(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& bookExposure,
                             const std::string& openSource, bool isFootPrint);
    void HandleActivityBuyOut(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& bookExposure,
                              const std::string& openSource);
    /// The rule of every Play control for the states that enter the book; false for the other states.
    bool PlayFromState(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& bookExposure,
                       const std::string& openSource);

    /// Enters the edition of that id, which the client must hold; never as a tester.
    void PlayBook(int bookId, const Shared<BookExposureData>& bookExposureData, const std::string& openSource,
                  ETicketType ticketType, bool isTester = false, int testChapterOrderNum = 0, int buyoutType = 0,
                  int buyoutPrice = 0);
    /// Hands the book to the loading window.
    void ConfirmRead(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& bookExposureData,
                     const std::string& openSource, ETicketType ticketType, bool isTester = false,
                     int testChapterOrderNum = 0, const std::string& tips = {}, int buyoutType = 0, int buyoutCost = 0);
    /// The chapter's script has ended.
    void ReadEnd();
    /// Sends the finished chapter, with the state that the next one starts from.
    void ChapterEnd(int watchVideo);

    ShowTitleAndSummary GetShowTitleAndSynopsis(const Shared<DataOfficialBook>& book) const;
    ShowTitleAndSummary GetBookIntroduction(const Shared<DataOfficialBook>& book) const;
    ShowTitleAndSummary HandleInProgressState(const Shared<DataOfficialBook>& book,
                                              const Shared<DataOfficialBookRead>& readInfo) const;
    ShowTitleAndSummary HandleChapterFinishState(const Shared<DataOfficialBook>& book,
                                                 const Shared<DataOfficialBookRead>& readInfo) const;
    ShowTitleAndSummary HandleLastReadState(const Shared<DataOfficialBook>& book,
                                            const Shared<DataOfficialBookRead>& readInfo) const;

    // The marks on a cover. A missing image is ignored; a missing book hides it.
    void SetBookMark(const Shared<DataOfficialBook>& bookInfo, const Ref<Image>& mark, bool showFreeTag) const;
    void SetTaskMark(const Shared<DataOfficialBook>& book, const Ref<Node>& imageTask) const;
    void SetRedPoint(const Shared<DataOfficialBook>& book, const Ref<Node>& imageRedPoint) const;
    void SetRMark(const Shared<DataOfficialBook>& book, const Ref<Node>& imageRMark) const;
    void SetDayPass(const Shared<DataOfficialBook>& book, const Ref<Node>& imageDayPass) const;
    /// The sprite name of the corner label, without the language suffix; empty for none.
    std::string GetBookMarkName(const Shared<DataOfficialBook>& book, bool showFreeTag) const;

    /// Gives the book at a list index, or nothing with the ids to ask the service for.
    using GetBookInfo = std::function<Shared<DataOfficialBook>(int index, int& bookId, int& bigBookId)>;
    void OpenBookDetailsWindow(GetBookInfo getBookInfo, int bookCount, int index, const std::string& openSource,
                               const Shared<BookExposureData>& _logData, int abTest = 0, const std::string& tag = {},
                               Action<> hideOption = {}, bool isFirstEndReading = false);

private:
    void PlayAndReport(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& exposure,
                       const std::string& openSource, ETicketType ticketType, int buyoutType, int buyoutPrice,
                       int firstRead);
    void EnterAtActivityPrice(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& exposure,
                              const std::string& openSource, int cost);
};

} // namespace Zandrel

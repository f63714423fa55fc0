#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/EBookState.h"

namespace Zandrel {

enum class ETicketType;
struct BookExposureData;
class DataOfficialBook;

/// Decides how a book is entered and paid for, and hands it to the reader.
// TODO(lobby): idle.
class LobbyBookInfoLogic : public Object {
public:
    EBookState GetBookState(const Shared<DataOfficialBook>& book) const;
    /// Whether the chapter was bought out.
    bool IsChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId) const;
    /// The same, but a book bought whole has every chapter, and chapter 0 is the current one.
    bool IsCurrentChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId = 0) const;
    bool IsFreeTicket(const Shared<DataOfficialBook>& book, int chapterId, bool isReset) const;

    /// The service's time when the book was entered; after a chapter's end, the seconds it took.
    int readTime = 0;
    /// Decides how the next chapter is paid for, and calls back with the kind of ticket.
    void HandleConsumeTicketLogic(const Shared<DataOfficialBook>& book, Action<ETicketType> choice, bool allowVideo);
    /// Offers the current chapter of a book that is sold by the chapter.
    void HandleChapterBuyOut(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& exposure,
                             const std::string& openSource, bool footprint);
    /// Hands the book to the loading window.
    void ConfirmRead(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& bookExposureData,
                     const std::string& openSource, ETicketType ticketType, bool isTester = false,
                     int testChapterOrderNum = 0, const std::string& tips = {}, int buyoutType = 0, int buyoutCost = 0);
    /// The chapter's script has ended.
    void ReadEnd();
    /// Sends the finished chapter, with the state that the next one starts from.
    void ChapterEnd(int watchVideo);
    /// The player is going on from a chapter's ending to the next chapter.
    bool enterNextChapter = false;
};

} // namespace Zandrel

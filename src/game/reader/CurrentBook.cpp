/*
 * Finds the current book by the id in the user data, and reports its closing and reading to the
 * service, the lobby and the log.
 */
#include "game/reader/CurrentBook.h"

#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookNetMgr.h"
#include "game/reader/BookReaderMgr.h"

namespace Zandrel {

Shared<DataOfficialBook> CurrentBook() {
    return BookData().GetBookDataById(UserData().m_iCurBookId, true);
}

void ReportBookClosed(ECloseReason reason, int bookId) {
    DataCenter::Get()->m_bIsFromStoryReturn = true;
    HttpMsgReq::SendCloseBookReq(int(reason), bookId);
    // A book can be closed with no reader there; the service and the lobby have been told by then
    // all the same.
    if (const auto reader = BookReaderMgr::Get(); reader && reader->netMgr) reader->netMgr->LeaveBook();
}

// The mark goes from -1 to 1 to 0 and then stays, so it is 1 only between the first return and the
// second.
void CountReturnToLobby() {
    constexpr int NotYet = -1, First = 1, Later = 0;
    int& mark = UserData().m_iFirstReturnToLobby;
    if (mark == NotYet)
        mark = First;
    else if (mark == First)
        mark = Later;
}

void LogReading(EBookLinkAction action, const DataOfficialBook& book, int readTime) {
    UserReadLinkLog log = MakeReadLinkLog(action, book.m_iId, book.m_exposureData);
    log.chapterId = book.GetCurChapterId();
    log.isFirstRead = book.m_linkFirstRead;
    log.readTime = readTime;
    BookLogCollection::Get()->AddBookLog(log);
}

} // namespace Zandrel

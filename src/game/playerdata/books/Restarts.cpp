// Starting a book or a chapter again: the catalogue's requests, and the service's replies.

#include "game/activities/AllTicketFreeActLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/shop/GuildLogic.h"

namespace Zandrel {
namespace {

// The ticket type for which RestartChapterFinished may take a ticket; other types raise the video
// ticket count instead.
constexpr int PaidWithTicket = 0;

bool RestartCostsTicket(const Shared<DataOfficialBook>& book, int chapterId) {
    const LogicMgr& logics = *LogicMgr::Get();
    if (logics.m_LobbyBookInfoLogic->IsFreeTicket(book, chapterId, true)) return false;
    // The all-free activity may have no logic object, and then the ticket is due.
    return !logics.m_AllTicketFreeActLogic || !logics.m_AllTicketFreeActLogic->IsActivityEnable();
}

void HandleResetBookRes(const OfficalResetBookRes& res, const OfficalResetBookReq& req, const Action<>& done) {
    // On any other code the book stays as it is and the callback is not run.
    if (res.code == HttpResultCode::SUCCESS) BookData().RestartBookFinished(req.bookId, done);
}
REPLY_HANDLER(HANDLE_RESET_BOOK, HandleResetBookRes)

void HandleResetChapterRes(const OfficalResetChapterRes& res, const OfficalResetChapterReq& req, const Action<>& done) {
    if (res.code != HttpResultCode::SUCCESS) return;
    BookData().RestartChapterFinished(req.bookId, req.ticketType, done);
    // Gets the chapter of the request, while the call above works on the record's current chapter.
    // It is made even if that call found no record.
    LogicMgr::Get()->m_guildLogic->ResetChapter(req.bookId, req.chapterId);
}
REPLY_HANDLER(HANDLE_RESET_CHAPTER, HandleResetChapterRes)

} // namespace

void DataCenterBook::RestartBook(const Shared<DataOfficialBook>& book, Action<> cb) {
    // Nothing changes locally until the service has agreed.
    HttpMsgReq::SendOfficalResetBookReq(book->m_iId, std::move(cb));
}

void DataCenterBook::RestartBookFinished(int bookId, const Action<>& callback) {
    const auto book = GetBookDataById(bookId);
    if (!book) return;
    book->m_listChapter.clear();
    // A book without a read record still loses its chapters and local save, and the callback still
    // runs.
    if (const auto record = book->GetReadRecord()) record->RestartBook();
    LocalRecord().RemoveBookRecord(book);
    callback();
}

void DataCenterBook::RestartChapter(const Shared<DataOfficialBook>& book, int chapterId, int type, Action<> cb) {
    HttpMsgReq::SendOfficalResetChapterReq(book->m_iId, chapterId, type, std::move(cb));
}

void DataCenterBook::RestartChapterFinished(int bookId, int type, const Action<>& callback) {
    const auto book = GetBookDataById(bookId);
    const auto record = book ? book->GetReadRecord() : nullptr;
    // Without a record nothing is charged and the callback is not run.
    if (!record) return;
    LocalRecord().RemoveChapterRecord(book, record->m_iCurChapterId);
    // Type 0 takes one ticket unless the chapter or the running activity makes it free.
    if (type != PaidWithTicket)
        UserData().AddVideoTicketGetCount();
    else if (RestartCostsTicket(book, record->m_iCurChapterId))
        UserData().AddTicket(-1);
    // Clears status and progress but keeps the chapter id, so the player begins the same chapter
    // again.
    record->RestartCurrentChapter();
    callback();
}

} // namespace Zandrel

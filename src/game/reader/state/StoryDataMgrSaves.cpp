// How `StoryDataMgr` chooses between its saved copies, and sends its own to the service.

#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/BookSaveRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/FootPrint.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/reader/stage/BookSoundMgr.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/StoryDataMgr.h"

namespace Zandrel {
namespace {

Shared<DataOfficialBook> BookOrCurrent(int bookId) {
    return BookData().GetBookDataById(bookId != 0 ? bookId : UserData().m_iCurBookId);
}

/// To two decimals, halves going up: 1 of 8 is 0.13.
float Fraction(int64_t part, int64_t whole) {
    return whole < 1 ? 0 : float((200 * part + whole) / (2 * whole)) / 100;
}

// The service's answers to a save sent or asked for carry nothing the reader acts on: the state that matters comes
// with the chapter itself (92). Their error codes are dealt with centrally.
void HandleGetBookSaveRes(const GetBookSaveResDef&) {}
void HandleSyncBookSaveRes(const SyncBookSaveResDef&) {}

} // namespace

bool StoryDataMgr::Load(std::string bookName, int bookId) {
    ResetData();
    // Or a second load would take the local file for one that it has seen already.
    saveTime = 0;
    this->bookName = std::move(bookName);
    try {
        return Util::IsDebugOpenBook() ? HandleDebugRecord(bookId) : HandleNormalReadingRecord(bookId);
    } catch (const Error& error) {
        Log::Error("The reading state of {} cannot be loaded: {}", this->bookName, error.what());
        return false;
    }
}

bool StoryDataMgr::Reload() {
    return Load(bookName);
}

bool StoryDataMgr::HandleNormalReadingRecord(int bookId) {
    const auto book = BookOrCurrent(bookId);
    if (!book) {
        Log::Error("没有找到书id book.id ={}", UserData().m_iCurBookId);
        return false;
    }
    const auto record = book->GetReadRecord();
    if (!record) {
        Log::Error("沒有读过此书 book.id ={}", book->m_iId);
        return false;
    }
    HandleNetRecordParse(book, record);
    HandleLocalRecordParse(book, record, false);
    return true;
}

void StoryDataMgr::HandleNetRecordParse(const Shared<DataOfficialBook>& book,
                                        const Shared<DataOfficialBookRead>& bookReadData) {
    const auto local = LocalRecord().GetBookRecord(book->m_iBigBookId);
    if (bookReadData->m_sLocalSave.empty()) return;
    const auto copy = Json::TryParse(bookReadData->m_sLocalSave);
    // The local copy must still get its turn, or the next line would be saved over it.
    if (!copy) Log::Error("The service's save of book {} is not JSON", book->m_iId);
    if (!copy || VersionOf(*copy) != CurrentVersion) return;

    if (bookReadData->GetCurrentProgress(book->m_iId) > 0) {
        FromJson(*copy);
        return;
    }
    // In a chapter that is not begun, the copy is the book record from the end of the one before.
    DataStoryBookRecord carried;
    carried.FromJson(*copy);
    carried.SyncRecord(*local, book);
    if (carried.lastStorage) storageInfo = carried.lastStorage;
    ReportLostRoles(*book);
}

void StoryDataMgr::HandleLocalRecordParse(const Shared<DataOfficialBook>& book,
                                          const Shared<DataOfficialBookRead>& bookReadData, bool reload) {
    const auto candidate = LocalRecord().GetLocalStoryDataMgr(book, bookReadData, reload);
    const bool isBegun = book->GetChapterProgress() > 0;
    const int timeToBeat = isBegun ? saveTime : LocalRecord().GetBookRecord(book->m_iBigBookId)->saveTime;
    if (candidate->saveTime <= timeToBeat) return;
    FromJson(candidate->ToJson());
    ReportLostRoles(*book);
}

bool StoryDataMgr::HandleDebugRecord(int bookId) {
    const auto book = BookOrCurrent(bookId);
    const auto record = LocalRecord().GetBookRecord(book->m_iBigBookId);
    const int current = book->GetCurChapterId();
    for (int chapterId = current; chapterId >= 1; --chapterId) {
        const auto saved = record->GetChapterRecord(DataStoryBookRecord::ChapterKey(book->m_iId, chapterId));
        if (!saved) continue;
        StoryDataMgr chapterStart;
        chapterStart.storageInfo = saved->storageInfo;
        FromJson(chapterId == current ? saved->ToJson() : chapterStart.ToJson());
        break;
    }
    return true;
}

void StoryDataMgr::ReportLostRoles(const DataOfficialBook& book) const {
    if (book.GetCurChapterOrderNum() != 1 && storageInfo->roleList.empty())
        TATools::SendSaveError(book.m_iId, book.GetCurChapterId());
}

void StoryDataMgr::Save(bool exitRead, bool isComplete) {
    if (exitRead) {
        Guarded([] {
            if (const auto footPrint = FootPrint::Get()) footPrint->EndReportChapterFootPrint();
            if (const auto sound = BookSoundMgr::Get()) {
                sound->StopAudio(true);
                sound->StopAudio(false);
            }
        });
    }
    if (!isComplete && DataCenter::Get()) Guarded([this] { SendToService(); });
}

void StoryDataMgr::SendToService() {
    const auto book = BookOrCurrent(0);
    const auto record = book ? book->GetReadRecord() : nullptr;
    if (!record || record->m_iCurChapterStatus != 0) return;
    const float progress = Fraction(cmdIndex, totalCmdCount);
    record->UpdateProgressInter(book->m_iId, progress);
    HttpMsgReq::SendSyncBookSaveReq(book->m_iId, {book->GetCurChapterId()}, {UtilString::GZipCompress(ToJson().Dump())},
                                    record->GetProgressJson());
    Log::Info("StoryDatMgr.Save.保存进度到服务器.中途存档 cmdIndex = {} totalCmdCount = {} progress = {}", cmdIndex,
              totalCmdCount, progress);
}

REPLY_HANDLER(HANDLE_GET_BOOK_SAVE, HandleGetBookSaveRes)
REPLY_HANDLER(HANDLE_SYNC_BOOK_SAVE, HandleSyncBookSaveRes)

} // namespace Zandrel

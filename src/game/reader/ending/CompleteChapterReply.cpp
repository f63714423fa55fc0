/*
 * Handles the reply to a finished chapter: it updates tasks and counters, reports to analytics,
 * completes the reading record and starts the end-of-chapter screens. A Completion is worked out
 * from the book and its record first, and CountTasks and Report both read that one snapshot. The
 * order matters, because the reports use counters that have just been raised, and the record is
 * completed only after them. A failed reply, or a book without a reading record, changes nothing.
 */
#include "game/activities/TaskLogic.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/ads/UserLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/ending/ChapterEndScreens.h"

namespace Zandrel {
namespace {

/// A book that is finished again counts for the tasks only after this long.
constexpr int64_t RereadSeconds = 3 * 24 * 60 * 60;

/// What finishing the current chapter amounts to. Work it out before the record takes it in.
struct Completion {
    // With a history of chapter id 1203, finishing 1204 is a first time, and finishing 1203 again
    // is not. The last chapter ends the book only if the book is marked TheEnd, so chapter 12 of
    // 12 in a running story is last without being a book end. The wait is strict: a book last
    // completed at second 1,000,000 counts again from 1,259,201.
    Completion(const DataOfficialBook& book, const DataOfficialBookRead& record)
        : isFirstTime(record.m_iHistoryChapterId < book.GetCurChapterId()),
          isLastChapter(record.m_iCurChapterOrderNum == book.m_iEngChapterCount),
          isBookEnd(isLastChapter && book.m_iIsUpdate == EBookUpdateType::TheEnd),
          countsAsBook(isBookEnd && record.m_iLastCompletedTime + RereadSeconds < UtilTime::GetServerTime()) {}

    bool IsFirstBookEnd() const { return isFirstTime && isBookEnd; }

    // The initialisers read earlier members, and C++ initialises in the order of declaration, so
    // isLastChapter must stay before isBookEnd, and isBookEnd before countsAsBook.
    bool isFirstTime, isLastChapter, isBookEnd, countsAsBook;
};

void CountTasks(const Completion& completion, int clientTime) {
    const auto logic = LogicMgr::Get();
    TaskLogic& tasks = *logic->m_TaskLogic;
    tasks.bookTaskProgressList.clear();
    if (completion.isFirstTime) tasks.UpdateTask(ETaskKey::CompleteChaptersKey, 1);
    // A book finished again after the wait gets in here but not into the first-time branch below,
    // so it raises BookKey and the finished total without ReadCompleteBooksKey.
    if (completion.countsAsBook) {
        tasks.UpdateTask(ETaskKey::BookKey, 1);
        ++UserData().m_iFinishBookNum;
    }
    if (completion.IsFirstBookEnd()) {
        tasks.UpdateTask(ETaskKey::ReadCompleteBooksKey, 1);
        if (logic->m_LimitedTaskLogic->IsActivityValid() && BookData().m_listFinishReadingBooks.empty())
            tasks.UpdateTask(ETaskKey::FirstCompleteReadBooksKey, 1);
    }
    tasks.PlayBookTaskProgress();
    tasks.UpdateTask(ETaskKey::ChapterKey, 1);
    tasks.UpdateTask(ETaskKey::ChapterPeriodKey, 1, EFinishTaskType::add, {clientTime});
}

void CountChapter() {
    ++UserData().m_iFinishChapterNum;
    UserData().GetDailyChapter()->AddChapterCount();
}

void ReportMilestone(const std::string& event, int count, const List<int>& milestones) {
    // Only an exact hit is sent: with 5 and 10 listed, a count of 7 sends nothing.
    if (milestones.Contains(count)) ThirdSDK::Get()->AFSendEvent(event, {Concat(count)});
}

void Report(const DataOfficialBook& book, const Completion& completion) {
    ReportMilestone("af_chapter_count", UserData().m_iFinishChapterNum, {2, 3, 5, 10, 15, 20, 30, 50, 100});
    ReportMilestone("af_book_count", BookData().GetCompleteBookCount(), {1, 2, 3, 5, 7, 10});
    TATools::SendBookCompleteChapter(completion.isLastChapter, completion.IsFirstBookEnd());
    const auto reader = BookReaderMgr::Get();
    LogReading(EBookLinkAction::finish_read, book);
    LogReading(EBookLinkAction::data_upload, book, reader ? reader->curReadTime : 0);
}

void HandleComplateChapterRes(const OfficalComplateChapterRes& res, const OfficalComplateChapterReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto book = BookData().GetBookDataById(req.bookId);
    const auto record = book ? book->GetReadRecord() : nullptr;
    // The player may have left for another book, or signed out, while the reply was on its way.
    if (!record) return Log::Error("A completed chapter of book {0}, which is not being read", req.bookId);
    const Completion completion(*book, *record);
    CountTasks(completion, req.clientTime);
    CountChapter();
    BookData().m_listChapterEndBook = BookData().ParseOfficialBookRetId(res.recommenderBook);
    record->isShow = 1;
    LogicMgr::Get()->m_LimitedTaskLogic->charpterCompleteRes = MakeShared<OfficalComplateChapterRes>(res);

    Report(*book, completion);
    LogicMgr::Get()->m_userLogic->AddNewShopAdCount();
    record->CompleteChapter(book);
    // Last, since the screens read the record, and the first of them may show within the call.
    ChapterEndScreens::Begin(res);
}

} // namespace

REPLY_HANDLER(HANDLE_COMPLETE_CHAPTER, HandleComplateChapterRes)

} // namespace Zandrel

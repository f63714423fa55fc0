#include "game/lobby/LobbyBookInfoLogic.h"

#include "game/activities/TaskLogic.h"
#include "game/ads/UserLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/reader/opening/UIBookCoverWindow.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/ui/transitions/LoadTransitonManager.h"

namespace Zandrel {

EBookState LobbyBookInfoLogic::GetBookState(const Shared<DataOfficialBook>& book) const {
    using enum EBookState;
    if (!book || book->m_iOpenDate == 0 || book->m_iChapterCount == 0) return ComingSoon;
    if (UtilTime::GetServerTime() < book->m_iOpenDate)
        return book->m_iOpenDate > UtilTime::GetDesignatedDaysSecondTime(2) ? OpenInTwoDaysLater : OpenInTwoDays;
    const auto record = book->GetReadRecord();
    if (!record || record->m_dicCurChapterProgressInter.empty()) return Unread;
    if (record->m_iCurChapterOrderNum > book->m_iChapterCount) return ToBeContinue;
    if (record->m_iCurChapterStatus != 1) return InProgress;
    if (record->m_iCurChapterOrderNum < book->m_iChapterCount) return ChapterEnd;
    return book->IsFinishCurrentLanguage() ? Finished : ToBeContinue;
}

bool LobbyBookInfoLogic::IsChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId) const {
    const auto record = book->GetReadRecord();
    return record && record->GetUnlockChapterByBookId(book->m_iId).Contains(chapterId);
}

bool LobbyBookInfoLogic::IsCurrentChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId) const {
    const auto buyOut = LogicMgr::Get()->m_BuyOutLogic;
    if (buyOut && buyOut->IsBookBought(book)) return true;
    return IsChapterUnlock(book, chapterId == 0 ? book->GetCurChapterId() : chapterId);
}

// TODO(lobby): the free-book and free-ticket rules.
bool LobbyBookInfoLogic::IsFreeTicket(const Shared<DataOfficialBook>& book, int chapterId, bool isReset) const {
    if (book->IsUnlockChapterBuyOut(chapterId) || book->HasDayPass()) return true;
    // TODO(lobby): or FreeBookLogic::IsFreeBook(book->m_iId).
    return book->GetCurChapterOrderNum() <= 1 && (isReset || book->GetCurChapterState() == 0);
}

void LobbyBookInfoLogic::HandleConsumeTicketLogic(const Shared<DataOfficialBook>& book, Action<ETicketType> choice,
                                                  bool allowVideo) {
    // TODO(lobby): the video-ticket window, and the ticket pop-ups when the player has no ticket; the service refuses
    // a chapter that is not paid for.
    choice(ETicketType::Normal);
}

void LobbyBookInfoLogic::HandleChapterBuyOut(const Shared<DataOfficialBook>& book,
                                             const Shared<BookExposureData>& exposure, const std::string& openSource,
                                             bool footprint) {
    // TODO(lobby): the chapter buy-out window.
}

void LobbyBookInfoLogic::ConfirmRead(const Shared<DataOfficialBook>& book,
                                     const Shared<BookExposureData>& bookExposureData, const std::string& openSource,
                                     ETicketType ticketType, bool isTester, int testChapterOrderNum,
                                     const std::string& tips, int buyoutType, int buyoutCost) {
    if (book->m_iChapterCount < 1) return;
    LogicMgr::Get()->m_TaskLogic->bookTaskProgressList.clear();
    readTime = UtilTime::GetServerTime();

    const auto& former = book->m_exposureData;
    const bool isSameLink = former && bookExposureData && former->linkId == bookExposureData->linkId;
    if (!isSameLink) book->m_linkFirstRead = book->GetReadRecord() ? 0 : 1;
    book->m_exposureData = bookExposureData;
    UserReadLinkLog log = MakeReadLinkLog(EBookLinkAction::enter_read, book->m_iId, bookExposureData);
    log.chapterId = book->GetCurChapterId(true);
    log.isFirstRead = book->m_linkFirstRead;
    BookLogCollection::Get()->AddBookLog(log);

    const auto cover = LoadTransitonManager::Get()->ShowWindow<UIBookCoverWindow>();
    cover->SetProperty(book, openSource, ticketType, isTester, testChapterOrderNum, tips, buyoutType, buyoutCost);
}

void LobbyBookInfoLogic::ReadEnd() {
    BookReaderMgr::Get()->ChapterEnd();
    // TODO(events): after a first reading, UIBookWheelWindow comes first if BookWheelLogic::NeedOpenBookWheel(book).
    ChapterEnd(0);
    // TODO(activities): EndWatchAdInRead() on an open UIBookActivityFloatWindow.
    LogicMgr::Get()->m_userLogic->ClearChapterBannerAd();
}

void LobbyBookInfoLogic::ChapterEnd(int watchVideo) {
    const auto reader = BookReaderMgr::Get();
    const auto book = CurrentBook();
    const auto reading = book->GetReadRecord();
    readTime = reader->GetReadTime();
    reading->UpdateProgressInter(book->m_iId, 1);
    reader->storyData->chapter = book->GetShowCurChapterId();
    reader->storyData->cmdIndex = 0;

    const auto record = LocalRecord().GetBookRecord(book->m_iBigBookId, true);
    record->chapterRecords.clear();
    LocalRecord().SaveBookRecordToMemory(book, *reader->storyData);
    record->saveTime = UtilTime::GetServerTime();

    LogicMgr::Get()->m_LobbyLogic->m_bIsShowCollectWindow = true;
    HttpMsgReq::SendOfficalCompleteChapterReq(book->m_iId, book->GetCurChapterId(), readTime, watchVideo,
                                              UtilString::GZipCompress(record->ToJson().Dump()),
                                              reading->GetProgressJson(), 0);
}

} // namespace Zandrel

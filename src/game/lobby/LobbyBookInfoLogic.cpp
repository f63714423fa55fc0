/*
 * Works out how far the player has got in a book and, from that, how a chapter is entered, paid
 * for, ended and described in the lobby. PlayFromState asks GetBookState and takes the ticket path
 * or the buy-out path; entries that go ahead pass through PlayAndReport, PlayBook and ConfirmRead
 * to the cover window. When the chapter's script is over, ReadEnd either shows the wheel or calls
 * ChapterEnd, which saves and sends the progress. The reading record, the server's clock and
 * `readTime` tie the two halves together. The later methods choose texts and marks from the same
 * state.
 */
#include "game/lobby/LobbyBookInfoLogic.h"

#include "engine/canvas/images/Image.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/ads/UIVideoTicketWindow.h"
#include "game/ads/UserLogic.h"
#include "game/config/Texts.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/bookwheel/UIBookWheelWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/FootPrint.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/reader/opening/UIBookCoverWindow.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/buyout/UIChapterBuyOutWindow.h"
#include "game/shop/buyout/UIWholeBookBuyOutWindow.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/transitions/LoadTransitonManager.h"

namespace Zandrel {

namespace {

/// Left of a buy-out activity, below which the player is asked first.
constexpr int ActivityEndWarningSeconds = 1200;
/// What the video-ticket offer reports for a video watched to its end.
constexpr int VideoWatched = 1;

// Null when no book is found for the id, so callers test the result before they use it.
Shared<DataOfficialBook> FindEdition(int bookId) {
    return BookData().GetBookDataById(bookId, true);
}

// May be null. Callers test it first, or rely on an earlier check that could not have passed
// without it.
Ref<UIBuyOutLogic> BuyOut() {
    return LogicMgr::Get()->m_BuyOutLogic;
}

// Does nothing unless the caller asks for the step and the footprint service exists, so callers
// can pass their flag straight through.
void ReportStart(bool isFootPrint) {
    if (isFootPrint && FootPrint::Get()) FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_950);
}

void OpenTicketShop() {
    LogicMgr::Get()->m_ShopLogic->OpenPurchaseWindow(EShopShort::TICKET, EGiftSourceType::Ticket_Not_Enough);
}

} // namespace

// The tests run from the broadest to the narrowest, and each relies on those above it: past the
// date tests the book is open, and past the record test there is progress to read. InProgress,
// ChapterEnd and Finished therefore imply a reading record, which the text methods use without
// testing. ToBeContinue implies one too.
EBookState LobbyBookInfoLogic::GetBookState(const Shared<DataOfficialBook>& book) const {
    using enum EBookState;
    // A null book is allowed here and counts as coming soon, as does one with no opening date or
    // no chapters.
    if (!book || book->m_iOpenDate == 0 || book->m_iChapterCount < 1) return ComingSoon;
    if (UtilTime::GetServerTime() < book->m_iOpenDate)
        return book->m_iOpenDate > UtilTime::GetDesignatedDaysSecondTime(2) ? OpenInTwoDaysLater : OpenInTwoDays;
    const auto record = book->GetReadRecord();
    // A record without chapter progress still counts as unread, so having a record is not enough
    // to call a book started.
    if (!record || record->m_dicCurChapterProgressInter.empty()) return Unread;
    // With 10 chapters, order 11 means the player has gone past the last one and waits for more.
    // Orders 1 to 10 go on to the status test below.
    if (record->m_iCurChapterOrderNum > book->m_iChapterCount) return ToBeContinue;
    // Status 1 marks the current chapter as ended. With 10 chapters, order 4 gives InProgress
    // before that and ChapterEnd after it. Order 10 with status 1 falls through to the last line,
    // where the book's update type decides between Finished and ToBeContinue.
    if (record->m_iCurChapterStatus != 1) return InProgress;
    if (record->m_iCurChapterOrderNum < book->m_iChapterCount) return ChapterEnd;
    return book->m_iIsUpdate == EBookUpdateType::TheEnd ? Finished : ToBeContinue;
}

// The book must not be null. Without a reading record nothing counts as unlocked.
bool LobbyBookInfoLogic::IsChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId) const {
    const auto record = book->GetReadRecord();
    return record && record->GetUnlockChapterByBookId(book->m_iId).Contains(chapterId);
}

bool LobbyBookInfoLogic::IsCurrentChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId) const {
    if (BuyOut() && BuyOut()->IsBookBought(book)) return true;
    // Chapter 0 is resolved here because IsChapterUnlock takes the id as it stands and would look
    // for a chapter numbered 0.
    return IsChapterUnlock(book, chapterId == 0 ? book->GetCurrentUnlockChapterId() : chapterId);
}

// Tells whether a chapter costs no ticket; one reason is enough. The book must not be null, and
// nothing is spent or recorded here.
bool LobbyBookInfoLogic::IsFreeTicket(const Shared<DataOfficialBook>& book, int chapterId, bool isReset) const {
    if (book->IsUnlockChapterBuyOut(chapterId)) return true;
    // The first chapter is free while it is unread or being read. Once it has ended, the order is
    // still 1 but the next step is chapter 2, so the state test stops that from being free too. A
    // reset goes back over the book, so `isReset` lifts that test.
    if (book->GetCurChapterOrderNum() <= 1 && (GetBookState(book) != EBookState::ChapterEnd || isReset)) return true;
    if (book->HasDayPass()) return true;
    return LogicMgr::Get()->m_newLobbyLogic->IsFreeBook(book->m_iId);
}

// Records the unlocking in the player's reading record. A book that is not found, or one without a
// record, is passed over silently.
void LobbyBookInfoLogic::UnlockChapter(int bookId, EUnLockType unlockType) {
    const auto book = FindEdition(bookId);
    const auto record = book ? book->GetReadRecord() : Shared<DataOfficialBookRead>();
    if (record) record->UnlockChapter(unlockType, bookId);
}

bool LobbyBookInfoLogic::HasNewChapter(const Shared<DataOfficialBook>& book) const {
    // An expiry of 0 means that the reminder does not run out. Otherwise it ends at the very
    // second of the expiry: with 500 stored, time 499 still shows it and time 500 does not.
    if (book->m_iRemindExpireTime != 0 && UtilTime::GetServerTime() >= book->m_iRemindExpireTime) return false;
    return book->m_iBookRemind == 1;
}

// Paying

void LobbyBookInfoLogic::HandleConsumeTicketLogic(const Shared<DataOfficialBook>& book, Action<ETicketType> call,
                                                  bool allowVideoTicket) {
    // `call` may run before this method returns, run later when the video is over, or not run at
    // all when the player has no means to pay. Callers must put the entry inside it and not after
    // this call. The ticket is only checked here, not deducted.
    const auto allFree = LogicMgr::Get()->m_AllTicketFreeActLogic;
    // Chapter 0 with no reset asks about the current position in the book. A free chapter, one
    // ticket in hand or a running all-free activity each lead to the same normal ticket type.
    if (IsFreeTicket(book, 0, false) || UserData().GetTicket() >= 1 || (allFree && allFree->IsActivityEnable()))
        return call(ETicketType::Normal);
    if (allowVideoTicket && UserData().GetVideoTicketRemainCount() > 0) {
        // Only a video seen to its end pays for the chapter; any other report enters nothing.
        return UIVideoTicketWindow::ShowWindow(book, {this, [call](int watched) {
                                                          if (watched == VideoWatched) call(ETicketType::Video);
                                                      }});
    }
    // `call` is dropped on this path: the player is led towards the shop, and entering the book
    // takes a new attempt.
    LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Ticket, {}, {Owner::None(), OpenTicketShop});
}

void LobbyBookInfoLogic::HandleConsumeTicketLogic2(const Shared<DataOfficialBook>& book, Action<ETicketType> call,
                                                   bool allowVideoTicket) {
    // A ticket is asked for only between chapters. In the other states the callback runs at once,
    // so going back into a half-read chapter is not charged again.
    if (GetBookState(book) == EBookState::ChapterEnd) return HandleConsumeTicketLogic(book, call, allowVideoTicket);
    call(ETicketType::Normal);
}

void LobbyBookInfoLogic::PlayAndReport(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& exposure,
                                       const std::string& openSource, ETicketType ticketType, int buyoutType,
                                       int buyoutPrice, int firstRead) {
    // The last arguments carry the kind of buy-out and its price; the ticket path passes 0 for
    // both. No price is charged here, it is handed on with the entry.
    PlayBook(book->m_iId, exposure, openSource, ticketType, false, 0, buyoutType, buyoutPrice);
    TATools::SendOpenChapter(book->m_sName, book->m_iId, book->GetCurChapterId(false), firstRead,
                             book->GetDayPassSource(), openSource);
}

// Enters the current chapter at once if it is already unlocked or has a price of 0. Otherwise a
// sale comes first: the chapter window for an ordinary book, or the activity's own path for a book
// in the buy-out activity. Returning from here does not mean that the book was entered.
void LobbyBookInfoLogic::HandleChapterBuyOut(const Shared<DataOfficialBook>& book,
                                             const Shared<BookExposureData>& bookExposure,
                                             const std::string& openSource, bool isFootPrint) {
    constexpr int ChapterKind = 1, ActivityChapterKind = 3;
    int kind = 0;
    // `kind` stays 0 here, which tells the entry that nothing is being bought.
    if (IsCurrentChapterUnlock(book, 0)) {
        ReportStart(isFootPrint);
    } else {
        const int price = book->GetCurrentChapterConfig(EBuyoutConfigType::CurrentPrice);
        const bool activityBook = BuyOut() && BuyOut()->IsActvityBuyOutBook(book);
        // Past this line a price other than 0 implies an activity book. That in turn implies that
        // BuyOut() is not null, which is why the next block uses it without a test.
        if (price != 0 && !activityBook)
            return UI::Get()->GetWindow<UIChapterBuyOutWindow>()->ShowWindow(book, bookExposure, openSource);
        if (price != 0) {
            const auto activity = BuyOut()->GetValid();
            // The saved number is compared with the activity's start, so a later activity counts
            // as unseen again. A start of 500 is unseen against a saved 0 or 400, but not against
            // 500.
            const bool listUnseen =
                activity && activity->startTime > ISavedPrefs::GetInt("ActivityBuyOutWholeBook", 0, true);
            // The whole-book offer takes the place of the entry, and only when the details window
            // is showing. Elsewhere the player goes straight on to the activity price.
            if (listUnseen && UI::Get()->IsWindowVisible<UILobbyBookDetailsWindow>())
                return UI::Get()->GetWindow<UIWholeBookBuyOutWindow>()->ShowWindow();
            return HandleActivityBuyOut(book, bookExposure, openSource);
        }
        // Reached only with a price of 0: the chapter is entered without a window, but the kind
        // still says which sort of sale it belongs to.
        kind = activityBook ? ActivityChapterKind : ChapterKind;
    }
    PlayAndReport(book, bookExposure, openSource, ETicketType::Normal, kind, 0, 0);
}

void LobbyBookInfoLogic::EnterAtActivityPrice(const Shared<DataOfficialBook>& book,
                                              const Shared<BookExposureData>& exposure, const std::string& openSource,
                                              int cost) {
    constexpr int ActivityChapterKind = 3;
    // The cost comes from the caller, so the amount reported is the one that the balance was
    // checked against, even if a dialog stood in between.
    PlayAndReport(book, exposure, openSource, ETicketType::Normal, ActivityChapterKind, cost, 0);
}

void LobbyBookInfoLogic::HandleActivityBuyOut(const Shared<DataOfficialBook>& book,
                                              const Shared<BookExposureData>& bookExposure,
                                              const std::string& openSource) {
    const int cost = book->GetChapterBuyoutConfig(book->GetCurrentUnlockChapterId(), EBuyoutConfigType::CurrentPrice);
    // A balance equal to the cost is enough. With less, the method ends after the pop-up check and
    // the book is not entered.
    if (UserData().GetDiamond() < cost) {
        LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(
            EPopUpType::Diamond, {},
            {Owner::None(), [] { Dialogs::AlertTitled(Text("^text_tips_title"), Text("^text_not_enough_diamond")); }});
        return;
    }
    const auto activity = BuyOut() ? BuyOut()->GetValid() : Shared<DataCustomActivity>();
    // The values are captured by copy because the action may run from the dialog, after this
    // method and its reference parameters are gone.
    const Action<> enter{this, [this, book, bookExposure, openSource, cost] {
                             EnterAtActivityPrice(book, bookExposure, openSource, cost);
                         }};
    // Exactly 1200 seconds left already asks the player. With an end at 10000, time 8799 leaves
    // 1201 and enters at once, while 8800 leaves 1200 and shows the alert. A missing activity
    // takes the alert too.
    if (activity && activity->endTime - UtilTime::GetServerTime() > ActivityEndWarningSeconds) return enter();
    Dialogs::AlertTitled(Text("^text_tips_title"), Text("^text_buyout_end_alert"), enter);
}

// Returns true when the state offers something to read, even if that only opened a purchase window
// or a ticket pop-up. False means that nothing was done: the book is not open yet, or there is no
// further chapter for now.
bool LobbyBookInfoLogic::PlayFromState(const Shared<DataOfficialBook>& book,
                                       const Shared<BookExposureData>& bookExposure, const std::string& openSource) {
    const EBookState state = GetBookState(book);
    if (state == EBookState::Unread || state == EBookState::InProgress) {
        if (book->IsChaperBuyOut()) {
            HandleChapterBuyOut(book, bookExposure, openSource, true);
        } else {
            ReportStart(true);
            // The comparison becomes the first-read flag: 1 for an unread book, 0 for one in
            // progress. No ticket check is made, because the chapter has not ended.
            PlayAndReport(book, bookExposure, openSource, ETicketType::Normal, 0, 0, state == EBookState::Unread);
        }
        return true;
    }
    if (state != EBookState::ChapterEnd) return false;
    if (book->IsChaperBuyOut()) {
        HandleChapterBuyOut(book, bookExposure, openSource, false);
        return true;
    }
    // The entry waits inside the callback, which may run after a video, so the book, exposure and
    // source are copied into it.
    HandleConsumeTicketLogic(
        book,
        {this, [this, book, bookExposure,
                openSource](ETicketType ticket) { PlayAndReport(book, bookExposure, openSource, ticket, 0, 0, 0); }},
        true);
    return true;
}

// Entering

void LobbyBookInfoLogic::PlayBook(int bookId, const Shared<BookExposureData>& bookExposureData,
                                  const std::string& openSource, ETicketType ticketType, bool isTester,
                                  int testChapterOrderNum, int buyoutType, int buyoutPrice) {
    // The book is looked up again by its id, and an unknown id is logged and enters nothing.
    const auto book = FindEdition(bookId);
    if (!book) {
        Log::Error(Format("客户端找不到此书 BookId ={}", bookId));
        return;
    }
    ConfirmRead(book, bookExposureData, openSource, ticketType, false, 0, "", buyoutType, buyoutPrice);
}

void LobbyBookInfoLogic::ConfirmRead(const Shared<DataOfficialBook>& book,
                                     const Shared<BookExposureData>& bookExposureData, const std::string& openSource,
                                     ETicketType ticketType, bool isTester, int testChapterOrderNum,
                                     const std::string& tips, int buyoutType, int buyoutCost) {
    // Nothing may change before this test, or a book without chapters would leave a cleared task
    // list and a new start time behind.
    if (book->m_iChapterCount < 1) return;
    LogicMgr::Get()->m_TaskLogic->bookTaskProgressList.clear();
    readTime = UtilTime::GetServerTime();

    // This is a reference to the book's field and not a copy, so it must be compared before the
    // field is overwritten below. Afterwards it would show the new exposure, and every entry that
    // has one would look like the same link.
    const auto& former = book->m_exposureData;
    const bool isSameLink = former && bookExposureData && former->linkId == bookExposureData->linkId;
    // The flag is set when the link changes and kept while it stays the same. A book first opened
    // through link 7 gets 1, and coming back through link 7 still logs 1 although a record now
    // exists. Coming through link 8 then gives 0. A missing exposure on either side counts as a
    // change.
    if (!isSameLink) book->m_linkFirstRead = book->GetReadRecord() ? 0 : 1;
    book->m_exposureData = bookExposureData;
    UserReadLinkLog log = MakeReadLinkLog(EBookLinkAction::enter_read, book->m_iId, bookExposureData);
    log.chapterId = book->GetCurChapterId(true);
    log.isFirstRead = book->m_linkFirstRead;
    BookLogCollection::Get()->AddBookLog(log);

    const auto cover = LoadTransitonManager::Get()->ShowWindow<UIBookCoverWindow>();
    // From here the cover window holds what the entry needs, the buy-out kind and cost included.
    cover->SetProperty(book, openSource, ticketType, isTester, testChapterOrderNum, tips, buyoutType, buyoutCost);
}

void LobbyBookInfoLogic::ReadEnd() {
    // The reader is told first, before the wheel or the sending of the chapter.
    BookReaderMgr::Get()->ChapterEnd();
    // After a first reading the wheel comes first; its spin ends the chapter.
    const auto book = CurrentBook();
    const auto reading = book->GetReadRecord();
    // The wheel is asked about only when the furthest chapter in the record lies before the
    // current one. A history of 12 and a current chapter 13 is a first reading; reading 12 again
    // is not, and goes straight to ChapterEnd. A book without a record skips the wheel as well.
    const auto wheel = reading && reading->m_iHistoryChapterId < book->GetCurChapterId()
                           ? LogicMgr::Get()->m_bookWheelLogic->NeedOpenBookWheel(book)
                           : std::nullopt;
    if (wheel) {
        const auto window = UI::Get()->GetWindow<UIBookWheelWindow>();
        // The data goes in before the window is shown. ChapterEnd is not called on this path, or
        // the chapter would be sent twice.
        window->datas = *wheel;
        window->Show();
    } else {
        ChapterEnd(0);
    }
    if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>()) floats->EndWatchAdInRead();
    LogicMgr::Get()->m_userLogic->ClearChapterBannerAd();
}

// Needs a current book that has a reading record, as neither is tested. Progress, story position
// and save record are all brought up to date before the request is built, since the request
// carries them.
void LobbyBookInfoLogic::ChapterEnd(int watchVideo) {
    const auto reader = BookReaderMgr::Get();
    const auto book = CurrentBook();
    const auto reading = book->GetReadRecord();
    readTime = reader->GetReadTime();
    reading->UpdateProgressInter(book->m_iId, 1);
    reader->storyData->chapter = book->GetShowCurChapterId();
    // The story position goes back to the first command, so the next chapter does not start at the
    // point where this one ended.
    reader->storyData->cmdIndex = 0;

    const auto record = LocalRecord().GetBookRecord(book->m_iBigBookId, true);
    // The finished chapter's records are emptied before the record is turned into JSON below, so
    // they are not sent as part of the new state. The save time is set before that for the same
    // reason.
    record->chapterRecords.clear();
    LocalRecord().SaveBookRecordToMemory(book, *reader->storyData);
    record->saveTime = UtilTime::GetServerTime();

    LogicMgr::Get()->m_LobbyLogic->m_bIsShowCollectWindow = true;
    const SentRequest sent = HttpMsgReq::SendOfficalCompleteChapterReq(
        book->m_iId, book->GetCurChapterId(), readTime, watchVideo, UtilString::GZipCompress(record->ToJson().Dump()),
        reading->GetProgressJson(), 0);
    // Without a code the service may have counted the chapter and given its awards before the answer was lost. Asked
    // once more as it went, it gives that answer again, and the awards and the screens after the chapter follow.
    // A wheel waiting for this answer takes taps again once it has failed for good.
    sent.OnFailure({this, [record = sent.Record()](std::optional<int> code) {
                        const FailureNotice failed{LogicMgr::Get(),
                                                   [](std::optional<int>) { BookWheelLogic::ChapterEndFailed(); }};
                        // A code means that the service did answer, so the failure is final and is
                        // reported at once. The second request gets the plain notice as its
                        // handler and not this one, which limits the resending to one. If it
                        // cannot even be sent, the notice runs straight away.
                        if (code) return failed(code);
                        if (const SentRequest again =
                                HttpMsgReq::HttpSendAgain(HttpMsgId::HANDLE_COMPLETE_CHAPTER, record, true))
                            again.OnFailure(failed);
                        else
                            failed(code);
                    }});
}

// Texts

ShowTitleAndSummary LobbyBookInfoLogic::GetShowTitleAndSynopsis(const Shared<DataOfficialBook>& book) const {
    switch (GetBookState(book)) {
        // The record is passed on untested because GetBookState gives none of these four states
        // without one. The remaining states use the book's own summary.
        case EBookState::InProgress: return HandleInProgressState(book, book->GetReadRecord());
        case EBookState::ChapterEnd:
        case EBookState::ToBeContinue:
        case EBookState::Finished: return HandleChapterFinishState(book, book->GetReadRecord());
        default: return GetBookIntroduction(book);
    }
}

ShowTitleAndSummary LobbyBookInfoLogic::GetBookIntroduction(const Shared<DataOfficialBook>& book) const {
    return {"", book->m_sSummary};
}

namespace {

/// The chapter at a list index, or none.
Shared<DataChapter> ChapterAt(const Shared<DataOfficialBook>& book, int index) {
    return index >= 0 && index < book->m_listChapter.Count() ? book->m_listChapter[index] : Shared<DataChapter>();
}

} // namespace

// Picks the text for a half-read chapter: the teaser of the chapter before it, then the one kept
// in the reading record, then the edition in the book's own language.
ShowTitleAndSummary LobbyBookInfoLogic::HandleInProgressState(const Shared<DataOfficialBook>& book,
                                                              const Shared<DataOfficialBookRead>& readInfo) const {
    const int order = readInfo->m_iCurChapterOrderNum;
    if (order <= 1) return GetBookIntroduction(book);
    // Orders start at 1 and list indexes at 0, so the previous chapter is at order - 2: while
    // chapter 3 is being read, index 1 holds the teaser that chapter 2 ended with.
    if (const auto previous = ChapterAt(book, order - 2); previous && !previous->m_sNextDiscribe.empty())
        return {previous->m_sNextTitle, previous->m_sNextDiscribe};
    if (!readInfo->m_sNextSummary.empty()) return {readInfo->m_sNextTitle, readInfo->m_sNextSummary};
    return HandleLastReadState(book, readInfo);
}

ShowTitleAndSummary LobbyBookInfoLogic::HandleChapterFinishState(const Shared<DataOfficialBook>& book,
                                                                 const Shared<DataOfficialBookRead>& readInfo) const {
    // A chapter without a teaser leaves the block to the book's summary, as in the other states.
    const auto chapter = book->m_listChapter.Find(
        [&](const Shared<DataChapter>& one) { return one && one->m_iId == readInfo->m_iCurChapterId; });
    if (chapter && !chapter->m_sNextDiscribe.empty()) return {chapter->m_sNextTitle, chapter->m_sNextDiscribe};
    // The record's own teaser also serves when the current chapter id is not in the loaded list.
    if (!readInfo->m_sNextSummary.empty()) return {readInfo->m_sNextTitle, readInfo->m_sNextSummary};
    return GetBookIntroduction(book);
}

ShowTitleAndSummary LobbyBookInfoLogic::HandleLastReadState(const Shared<DataOfficialBook>& book,
                                                            const Shared<DataOfficialBookRead>& readInfo) const {
    // The two lists run in parallel: a language's place in the first is its book id's place in the
    // second. With languages 1 and 3 and ids 10 and 30, language 3 is at 1 and leads to book 30.
    // The bounds test covers a language that is not listed and an id list that is shorter.
    const int at = book->m_listOpenLanguages.IndexOf(int(book->m_language));
    const auto own = at >= 0 && at < book->m_listOLBookIds.Count() ? FindEdition(book->m_listOLBookIds[at])
                                                                   : Shared<DataOfficialBook>();
    if (!own) return GetBookIntroduction(book);
    const int order = readInfo->m_iCurChapterOrderNum;
    const int index = order == 1 ? (own->m_iEngChapterCount == 1 ? 1 : 0) : order - 2;
    if (const auto chapter = ChapterAt(own, index); chapter && !chapter->m_sNextDiscribe.empty() && order >= 2)
        return {chapter->m_sNextTitle, chapter->m_sNextDiscribe};
    // The summary comes from the edition found above, not from the book passed in, so the text
    // stays in that edition's language.
    if (readInfo->m_sNextSummary.empty()) return {"", own->m_sSummary};
    return {readInfo->m_sNextTitle, readInfo->m_sNextSummary};
}

// Marks

std::string LobbyBookInfoLogic::GetBookMarkName(const Shared<DataOfficialBook>& book, bool showFreeTag) const {
    if (showFreeTag && (LogicMgr::Get()->m_newLobbyLogic->IsFreeBook(book->m_iId) || book->IsActivityBuyOutBook()))
        return "lobby_new_img_label_free";
    if (HasNewChapter(book)) return "lobby_new_img_label_new_chapter";
    if (book->m_iIsRecommend == 1) return "lobby_new_img_label_selected";
    if (book->m_iIsUpdate == EBookUpdateType::TheEnd) return "lobby_new_img_label_finished";
    return "";
}

void LobbyBookInfoLogic::SetBookMark(const Shared<DataOfficialBook>& bookInfo, const Ref<Image>& mark,
                                     bool showFreeTag) const {
    if (!mark) return;
    const std::string label = bookInfo ? GetBookMarkName(bookInfo, showFreeTag) : "";
    const auto atlas = UIAtlasMgr::Get();
    // The label's name is completed with a suffix for the current language. No book, no label, no
    // atlas and no sprite of that name all end in a null sprite, which hides the image.
    const auto sprite = label.empty() || !atlas
                            ? Shared<Sprite>()
                            : atlas->GetSpriteByName(label + DataCenter::GetLanguage2LastName(CurrentLanguage(), true),
                                                     EAtlasType::MulLanguage);
    mark->SetActive(bool(sprite));
    if (!sprite) return;
    mark->SetSprite(sprite);
    // Comes after the sprite is set, because the size is taken from it.
    mark->SetNativeSize();
}

void LobbyBookInfoLogic::SetTaskMark(const Shared<DataOfficialBook>& book, const Ref<Node>& imageTask) const {
    if (imageTask) imageTask->SetActive(book && book->IsChoiceTask());
}

void LobbyBookInfoLogic::SetRedPoint(const Shared<DataOfficialBook>& book, const Ref<Node>& imageRedPoint) const {
    if (!imageRedPoint) return;
    // Tasks are kept by the big book id, not by the id of a single edition. Without a book or a
    // task the dot is switched off, so a reused cell does not keep the dot of its last book.
    const auto center = book ? LogicMgr::Get()->m_HideOptionTaskLogic->GetTaskInfoByBigId(book->m_iBigBookId) : nullptr;
    imageRedPoint->SetActive(center && center->m_TotalRedPoint && center->m_TotalRedPoint->State());
}

void LobbyBookInfoLogic::SetRMark(const Shared<DataOfficialBook>& book, const Ref<Node>& imageRMark) const {
    if (imageRMark) imageRMark->SetActive(book && book->m_isAdult == 1);
}

void LobbyBookInfoLogic::SetDayPass(const Shared<DataOfficialBook>& book, const Ref<Node>& imageDayPass) const {
    if (imageDayPass) imageDayPass->SetActive(book && book->HasDayPass());
}

// The details pop-up

void LobbyBookInfoLogic::OpenBookDetailsWindow(GetBookInfo getBookInfo, int bookCount, int index,
                                               const std::string& openSource, const Shared<BookExposureData>& _logData,
                                               int abTest, const std::string& tag, Action<> hideOption,
                                               bool isFirstEndReading) {
    UI::Get()->GetWindow<UILobbyBookDetailsWindow>()->ShowWindow(std::move(getBookInfo), bookCount, index, openSource,
                                                                 _logData, abTest, tag, std::move(hideOption));
}

} // namespace Zandrel

/*
 * Takes in the replies to opening a book, listing its chapters and closing it, and passes the
 * results to the player data and the cover window. An open reply finds or starts the reading
 * record, moves it to the chapter, charges for it, fills in save, prices and script, and only then
 * lets the cover go on loading. The cover is looked up by book id, so when the player has left,
 * the data is still updated and only the window's step is dropped. A failed reply changes nothing.
 */
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BooksGetLogic.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/BarPair.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/opening/ScriptCache.h"
#include "game/reader/opening/UIBookCoverWindow.h"
#include "game/shop/GuildLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

using Request = OpenOfficalBookReqDef;
using Reply = OpenOfficalBookResDef;

/// The entry has been paid for by now, so a part of the reply that cannot be read must not keep the book shut.
template <class Read>
auto ReadOrEmpty(std::string_view part, Read read) -> decltype(read()) {
    // Only Error is caught; anything else passes through. The fallback is the empty value of
    // whatever read returns: an empty string for the save, a null pointer for the price table, an
    // empty list for the paid options.
    try {
        return read();
    } catch (const Error& error) {
        Log::Error("The {0} of the opened book cannot be read: {1}", part, error.what());
        return {};
    }
}

/// Finds or starts the story's reading record, and makes the story the one read last.
DataOfficialBookRead& BeginReading(const DataOfficialBook& book) {
    auto& records = BookData().m_dicOfficialBookReadingList;
    // Tested before a new record can go in, so the event is sent only while no book has a record.
    if (records.empty()) ThirdSDK::Get()->AFSendEvent("effective_account");
    // Removing before appending moves the story to the end instead of listing it twice: opening 5
    // turns 3, 5, 7 into 3, 7, 5.
    BookData().m_listContinueReadingBooks.Remove(book.m_iBigBookId);
    BookData().m_listContinueReadingBooks.push_back(book.m_iBigBookId);
    if (const auto record = book.GetReadRecord()) return *record;

    const auto record = MakeShared<DataOfficialBookRead>();
    record->m_iBigBookId = book.m_iBigBookId;
    records.Set(book.m_iBigBookId, record);
    LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::OpenNewBookKey, 1);
    ThirdSDK::Get()->AFSendEvent("af_enter_book", {book.m_sGlobalName});
    return *record;
}

// Takes nothing when the ticket is free, the chapter is bought out or the free-ticket activity is
// running. Otherwise a Normal entry costs one ticket, and a Video entry raises the count of video
// tickets instead.
void ChargeEntry(const Shared<DataOfficialBook>& book, ETicketType ticketType) {
    const auto logic = LogicMgr::Get();
    if (logic->m_LobbyBookInfoLogic->IsFreeTicket(book, 0, false) || book->IsChaperBuyOut() ||
        logic->m_AllTicketFreeActLogic->IsActivityEnable())
        return;
    if (ticketType == ETicketType::Video) UserData().AddVideoTicketGetCount();
    if (ticketType == ETicketType::Normal) UserData().AddTicket(-1);
}

/// Does here what the service has done: moves the record to the chapter, and takes the price.
void EnterChapter(const Shared<DataOfficialBook>& book, DataOfficialBookRead& record, const DataChapter& chapter,
                  const Request& req) {
    record.m_sNextTitle = chapter.m_sNextTitle;
    record.m_sNextSummary = chapter.m_sNextDiscribe;
    record.m_iCurChapterStatus = 0;
    record.m_iCurLanguage = int(book->m_language);
    record.m_iLastReadTime = UtilTime::GetServerTime();
    // Only a change of chapter wipes the progress and can cost a ticket. Going from chapter 3 to 4
    // does both; opening 4 again keeps the progress and charges no ticket.
    if (record.m_iCurChapterOrderNum != chapter.m_iId) {
        record.m_iCurChapterOrderNum = chapter.m_iId;
        record.m_dicCurChapterProgressInter.clear();
        ChargeEntry(book, ETicketType(req.ticketType));
    }
    UserData().AddDiamond(-req.buyoutPrice);
    record.UnlockChapter(EUnLockType(req.buyoutType), req.bookId);
}

void TakeSaveAndPrices(DataOfficialBookRead& record, const Reply& res) {
    record.m_sLocalSave = ReadOrEmpty("save", [&] {
        // A save that starts with a brace is kept as it is; any other is taken to be compressed.
        return res.localSave.starts_with('{') ? res.localSave : UtilString::GZipUncompress(res.localSave);
    });
    record.highPrice = res.highPrice;
    record.lowPrice = res.lowPrice;
    record.pcPrice = ReadOrEmpty("price table", [&] {
        return res.pcPrice.empty() ? nullptr : MakeShared<PCPriceControl>(Json::Read<PCPriceControl>(res.pcPrice));
    });
    record.isShow = 1;
    record.m_bFirstReadChapter = res.choiced == 0;
    record.m_allowVideoChoice = res.allowVideoChoice == 1;
}

void TakePurchases(DataOfficialBook& book, DataChapter& chapter, const Reply& res) {
    // A list missing from the reply leaves the former one in place, while paid options that arrive
    // but cannot be read leave an empty list.
    if (res.BuyItemList)
        chapter.m_buyItems =
            ReadOrEmpty("paid options", [&] { return Json::Read<List<std::string>>(*res.BuyItemList); });
    if (res.payItemList) book.m_payItems = *res.payItemList;
}

void TakeScript(DataChapter& chapter, const Reply& res, const Request& req) {
    // The new script is stored first, since the check at the end sets the stored time to 0 on a
    // mismatch, and a later store would overwrite that reset. When the reply says the script is
    // the same, the copy on the device is used and the reply's own script field is ignored.
    if (!res.same) ScriptCache::Store(req.bookId, req.chapterId, res.chapterScript, res.updateTime);
    chapter.m_sScript = res.same ? ScriptCache::Script(req.bookId, req.chapterId) : res.chapterScript;
    UserData().m_iCurScriptId = res.scriptId;
    ScriptCache::OpenBookMD5(req.bookId, req.chapterId, chapter.m_sScript, req.updateTime, res.sign);
}

void ReportEntry(const DataOfficialBook& book) {
    const std::string language = DataCenter::GetLanguageShortName(UserData().m_curLanguage.value());
    ThirdSDK::Get()->AFSendEvent("enter_chapter", {book.m_sGlobalName, Concat(book.GetCurChapterOrderNum()), language});
    if (std::exchange(LogicMgr::Get()->m_LobbyBookInfoLogic->enterNextChapter, false)) TATools::SendOpenNextChapter();
}

/// False when the book has no such chapter.
bool OpenChapter(const Shared<DataOfficialBook>& book, const Reply& res, const Request& req) {
    DataOfficialBookRead& record = BeginReading(*book);
    record.m_iCurChapterId = req.chapterId;
    const Shared<DataChapter> chapter = book->GetChapter(req.chapterId);
    if (!chapter) return false;

    EnterChapter(book, record, *chapter, req);
    TakeSaveAndPrices(record, res);
    TakePurchases(*book, *chapter, res);
    TakeScript(*chapter, res, req);
    ReportEntry(*book);

    // The cover is told after the record and chapter are filled, because its next steps read the
    // current chapter from the book.
    if (const auto cover = UIBookCoverWindow::Opening(req.bookId)) {
        cover->OpenBookReqFinished(chapter->m_sScript);
        LogicMgr::Get()->faceLogic->showSlapFace = false;
    }
    BookReaderMgr::rolePosModel = res.rolePosModel;
    LogicMgr::Get()->m_newLobbyLogic->UpdateTopBanner(req.bookId);
    return true;
}

void HandleOpenBookRes(const Reply& res, const Request& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto book = BookData().GetBookDataById(req.bookId);
    // An unknown book is logged, and the steps after it still run; a known book without the
    // chapter ends here.
    if (!book)
        Log::Error("没找到当前打开的书 BookId ={0}", req.bookId);
    else if (!OpenChapter(book, res, req))
        return;

    const auto logic = LogicMgr::Get();
    UserData().m_iCompleteRewardModel = res.completeRewardModel;
    logic->m_BooksGetLogic->OnPausePageRecommendListRes(res.similarList, res.likeList);
    if (!req.guideSelectItem) return;
    // The pick is taken out of the guild logic even when there is no guide to receive it, so it
    // cannot be used twice.
    const auto picked = std::exchange(logic->m_guildLogic->m_selectItem, std::nullopt);
    if (const auto guide = UserData().m_userGuild) guide->si = picked;
    logic->m_newLobbyLogic->m_forceRefreshLobby = 1;
}

void HandleOfficalGetChapterListRes(const GetOfficalBookChapterListResDef& res,
                                    const GetOfficalBookChapterListReqDef& req) {
    const auto book = BookData().GetBookDataById(req.bookId);
    if (res.code != HttpResultCode::SUCCESS || !book) return;
    // Chapters are appended to what is there; the cover window asks for the list only while it is
    // empty.
    for (const ChapterRes& entry : res.chapterList) {
        const auto chapter = MakeShared<DataChapter>();
        chapter->m_iId = entry.ChapterId;
        chapter->m_sName = entry.ChapterName;
        ReadBarPair(entry.Preface, chapter->m_sNextDiscribe, chapter->m_sNextTitle);
        book->m_listChapter.push_back(chapter);
    }
    if (const auto cover = UIBookCoverWindow::Opening(req.bookId)) cover->GetChapterListFinished();
}

void HandleCloseBookRes(const CloseBookResDef& res) {
    if (res.code != HttpResultCode::SUCCESS || res.videoBigExpireDate < 1) return;
    UserData().m_iVideoBigExpireDate = res.videoBigExpireDate;
    // The remaining time is read after the new date is stored. The lobby is refreshed only if time
    // is left and its window exists.
    if (UserData().GetBigVideoRemainTime() < 1 || !UI::Get()) return;
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>()) lobby->RefreshEventState();
}

} // namespace

REPLY_HANDLER(HANDLE_OFFICAL_GET_CHAPTER_LIST, HandleOfficalGetChapterListRes)
REPLY_HANDLER(HANDLE_OPEN_BOOK, HandleOpenBookRes)
REPLY_HANDLER(CLOSE_BOOK, HandleCloseBookRes)

} // namespace Zandrel

/*
 * Queues read-link entries and sends them in batches from the frame update. InitBookLog opens the
 * queue and first sends what an earlier run saved; OnReload saves the rest and closes it. A pause
 * writes a copy of the queue to the settings, and a resume deletes that copy, because the entries
 * are still in memory.
 */
#include "game/lobby/BookLogCollection.h"

#include "game/kernel/LevelStartor.h"
#include "game/lobby/BookExposureData.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookReaderMgr.h"

namespace Zandrel {

void BookLogCollection::AddBookLog(const UserReadLinkLog& log) {
    if (isStarSendLog) listBookLog.push_back(log);
}

void BookLogCollection::OnFrame() {
    // The wait counts from the last send, not from the oldest entry: after five quiet seconds a
    // new entry goes out on the next frame.
    if (!isStarSendLog || listBookLog.empty() || Time::Real() - i_time < DELAY_TIME) return;
    SendBookLog();
    i_time = Time::Real();
}

void BookLogCollection::SendBookLog() {
    // The queue is emptied before the request is made, so no entry can go out in two batches.
    // Nothing here puts a batch back.
    const List<UserReadLinkLog> batch = std::exchange(listBookLog, {});
    if (!batch.empty()) HttpMsgReq::SendSaveReadLinkLogReq(batch);
}

void BookLogCollection::InitBookLog() {
    isStarSendLog = true;
    i_time = Time::Real();
    const std::string saved = ISavedPrefs::GetString(SavedLogKey, true);
    if (!saved.empty()) {
        try {
            const auto logs = Json::Read<List<UserReadLinkLog>>(saved);
            if (!logs.empty()) HttpMsgReq::SendSaveReadLinkLogReq(logs);
        } catch (const std::exception& error) {
            Log::Error(Format("The saved read-link entries are unreadable and are dropped: {}", error.what()));
        }
        // The setting is cleared even when its text was unreadable, or the next login would
        // stumble over it again.
        ISavedPrefs::SetString(SavedLogKey, "", true);
    }
    // This is set last: until the saved entries have been read, OnAppResume must not erase them.
    isSend = true;
}

List<UserReadLinkLog> BookLogCollection::ExitEntriesOfOpenBook() const {
    const auto level = LevelStartor::Get();
    // Entries are made only while the reading scene is open and the player's data exists.
    if (!level || level->domain != EDomain::BookReader || !DataCenter::Get()) return {};
    const auto book = BookData().GetBookDataById(UserData().m_iCurBookId);
    if (!book) return {};
    List<UserReadLinkLog> entries;
    for (const EBookLinkAction action : {EBookLinkAction::exit_read, EBookLinkAction::data_upload}) {
        UserReadLinkLog log = MakeReadLinkLog(action, book->m_iId, book->m_exposureData);
        log.chapterId = book->GetCurChapterId(false);
        log.isFirstRead = book->m_linkFirstRead;
        // Only the upload entry carries the reading time; the exit entry keeps its default.
        if (action == EBookLinkAction::data_upload && BookReaderMgr::Get())
            log.readTime = BookReaderMgr::Get()->curReadTime;
        entries.push_back(log);
    }
    return entries;
}

void BookLogCollection::SaveForLater() {
    // This works on a copy, so the queue stays intact for a resume. The exit entries exist only in
    // the saved text, and a resume drops them because the book is still open.
    List<UserReadLinkLog> kept = listBookLog;
    kept.Append(ExitEntriesOfOpenBook());
    if (!kept.empty()) ISavedPrefs::SetString(SavedLogKey, Json::Write(kept), true);
}

void BookLogCollection::OnAppPause() {
    SaveForLater();
}

void BookLogCollection::OnAppResume() {
    if (!isSend) return;
    ISavedPrefs::SetString(SavedLogKey, "", true);
    // Once the saved copy is gone, a kill before the next batch would lose them: they go out now.
    if (isStarSendLog && !listBookLog.empty()) {
        SendBookLog();
        i_time = Time::Real();
    }
}

void BookLogCollection::OnReload() {
    // Saving must come first, since the queue is cleared below.
    SaveForLater();
    isStarSendLog = false;
    isSend = false;
    listBookLog.clear();
}

} // namespace Zandrel

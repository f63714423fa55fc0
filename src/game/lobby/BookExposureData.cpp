/*
 * Builds the record of where a book was shown and the log entries that refer to it. A record gets
 * its link id when it is made, and MakeReadLinkLog copies that id and the place into each entry,
 * so entries made from the same record can be joined.
 */
#include "game/lobby/BookExposureData.h"

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

// modulePos stays 0 here and is left for the caller to set.
BookExposureData::BookExposureData(std::string page, std::string module, int bookPos, int bookId)
    : page(std::move(page)), module(std::move(module)), bookPos(bookPos), bookId(bookId) {
    RefreshLinkId();
}

Shared<BookExposureData> BookExposureData::On(EBookLinkPage page, int bookId, int bookPos) {
    return MakeShared<BookExposureData>(EnumName(page), "", bookPos, bookId);
}

void BookExposureData::RefreshLinkId() {
    constexpr int RandomEndings = 10000;
    // The random ending helps to tell apart records made for one user and book in the same
    // millisecond. Another call replaces the id, so later entries no longer match earlier ones.
    linkId = Concat(UtilTime::GetServerMSTime(), UserData().m_iUserID, bookId, Random::Range(0, RandomEndings));
}

UserReadLinkLog MakeReadLinkLog(EBookLinkAction action, int bookId, const Shared<BookExposureData>& record) {
    UserReadLinkLog log{.action = EnumName(action), .bookId = bookId, .logDate = UtilTime::GetServerTime()};
    if (const auto logics = LogicMgr::Get(); logics && logics->m_newLobbyLogic->newRecommend292) {
        const LobbyRecommend292& block = *logics->m_newLobbyLogic->newRecommend292;
        // Both values are packed into one number: a v of 2 and an RFY_Newbie of 1 give 201.
        log.isNewbie = block.v * 100 + block.RFY_Newbie;
    }
    // Without a record the entry still carries the action, book, date and newbie value, but no
    // place.
    if (!record) {
        Log::Error("缺少曝光数据");
        return log;
    }
    // A mismatch is only logged: the entry keeps the bookId passed in, together with the record's
    // place.
    if (record->bookId != bookId) Log::Error("书籍链路日志书籍与曝光书籍不一致");
    log.linkId = record->linkId;
    log.page = record->page;
    log.modulePos = record->modulePos;
    log.module = record->module;
    log.bookPos = record->bookPos;
    return log;
}

} // namespace Zandrel

#include "game/lobby/BookExposureData.h"

#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

BookExposureData::BookExposureData(std::string page, std::string module, int bookPos, int bookId)
    : page(std::move(page)), module(std::move(module)), bookPos(bookPos), bookId(bookId) {
    RefreshLinkId();
}

Shared<BookExposureData> BookExposureData::On(EBookLinkPage page, int bookId, int bookPos) {
    return MakeShared<BookExposureData>(EnumName(page), "", bookPos, bookId);
}

void BookExposureData::RefreshLinkId() {
    constexpr int RandomEndings = 10000;
    linkId = Concat(UtilTime::GetServerMSTime(), UserData().m_iUserID, bookId, Random::Range(0, RandomEndings));
}

UserReadLinkLog MakeReadLinkLog(EBookLinkAction action, int bookId, const Shared<BookExposureData>& record) {
    UserReadLinkLog log{.action = EnumName(action), .bookId = bookId, .logDate = UtilTime::GetServerTime()};
    // TODO(lobby): isNewbie, from NewLobbyLogic::newRecommend292.
    if (!record) return log;
    log.linkId = record->linkId;
    log.page = record->page;
    log.modulePos = record->modulePos;
    log.module = record->module;
    log.bookPos = record->bookPos;
    return log;
}

} // namespace Zandrel

#include "game/lobby/LobbyBookInfoLogic.h"

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/shop/UIBuyOutLogic.h"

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
    return chapterId == 1;
}

} // namespace Zandrel

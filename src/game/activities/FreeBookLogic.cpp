#include "game/activities/FreeBookLogic.h"

#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/UIBuyOutLogic.h"

namespace Zandrel {

void FreeBookLogic::Init(const Shared<DataCustomActivity>& record,
                         const Shared<DataUserCustomActivity>& userCustomActivity,
                         const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    CustomActivityLogic::Init(record, userCustomActivity, activeConfig, dayFirstLogin);
    m_sSlogan = record ? record->GetExtendParams(0) : "";
}

bool FreeBookLogic::HaveRedPoint() {
    return activity && ISavedPrefs::GetInt(ISavedPrefs::FreeBookRedPointData, 0, true) < activity->startTime;
}

bool FreeBookLogic::IsShow() {
    return CustomActivityLogic::IsShow() && LogicMgr::Get()->m_newLobbyLogic->IsTicketFreeEnable() &&
           !m_listFreeBooks.empty();
}

void FreeBookLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    LogicMgr::Get()->m_newLobbyLogic->ShowFreeBookWindow();
}

bool FreeBookLogic::IsFreeBook(int bookId) {
    if (!IsValid() || !LogicMgr::Get()->m_newLobbyLogic->IsTicketFreeEnable() || !m_listFreeBooks.Contains(bookId))
        return false;
    const auto buyOut = LogicMgr::Get()->m_BuyOutLogic;
    const auto book = DataCenter::Get()->m_dataCenterBook->GetBookDataById(bookId);
    return !(buyOut && book && buyOut->IsActvityBuyOutBook(book));
}

} // namespace Zandrel

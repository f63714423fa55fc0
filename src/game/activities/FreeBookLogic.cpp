/*
 * Ties a custom activity to the lobby's ticket-free module: the activity's record sets the period
 * and the slogan, while the module supplies the day's switch, the remaining time and the window. A
 * book counts as free only when both sides agree and it is in `m_listFreeBooks`.
 */
#include "game/activities/FreeBookLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/UIBuyOutLogic.h"

namespace Zandrel {
namespace {

constexpr float TimeFontSize = 40;
constexpr float TimeShift = 12;

} // namespace

void FreeBookLogic::Init(const Shared<DataCustomActivity>& record,
                         const Shared<DataUserCustomActivity>& userCustomActivity,
                         const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    CustomActivityLogic::Init(record, userCustomActivity, activeConfig, dayFirstLogin);
    m_sSlogan = record ? record->GetExtendParams(0) : "";
}

bool FreeBookLogic::HaveRedPoint() {
    // The stored number is compared with the start of the run, so each later run brings the dot
    // back: with 250 stored, a run from 200 shows none and one from 300 does.
    return activity && ISavedPrefs::GetInt(ISavedPrefs::FreeBookRedPointData, 0, true) < activity->startTime;
}

bool FreeBookLogic::IsShow() {
    return CustomActivityLogic::IsShow() && LogicMgr::Get()->m_newLobbyLogic->IsTicketFreeEnable() &&
           !m_listFreeBooks.empty();
}

void FreeBookLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    CustomActivityLogic::InitShow(activityItem);
    activityItem->imgTime->SetActive(true);
    activityItem->txtTime->GetNode()->SetActive(true);
    activityItem->imgLimit->SetActive(false);
    activityItem->txtTime->SetFontSize(TimeFontSize);
    const Ref<Node> time = activityItem->txtTime->GetNode();
    // The shift is taken from the first row only. From x 30 it stores 42, and a row drawn again is
    // set to 42 instead of moving on to 54.
    if (initPosX == 0) initPosX = time->AnchoredPosition().x + TimeShift;
    time->SetAnchoredPosition({initPosX, time->AnchoredPosition().y});
}

void FreeBookLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    CustomActivityLogic::UpdateShow(activityItem);
    if (activity && activity->IsValid())
        activityItem->txtTime->SetText(LogicMgr::Get()->m_newLobbyLogic->GetTikcetFreeRemainTimeStr());
}

void FreeBookLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    LogicMgr::Get()->m_newLobbyLogic->ShowFreeBookWindow();
}

bool FreeBookLogic::IsFreeBook(int bookId) {
    if (!IsValid() || !LogicMgr::Get()->m_newLobbyLogic->IsTicketFreeEnable() || !m_listFreeBooks.Contains(bookId))
        return false;
    const auto buyOut = LogicMgr::Get()->m_BuyOutLogic;
    const auto book = DataCenter::Get()->m_dataCenterBook->GetBookDataById(bookId);
    // A book without data, or a missing buy-out logic, does not count as a buy-out, so the listed
    // book stays free.
    return !(buyOut && book && buyOut->IsActvityBuyOutBook(book));
}

} // namespace Zandrel

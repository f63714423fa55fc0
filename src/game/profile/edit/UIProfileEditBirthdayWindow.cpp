/*
 * Lets the player pick a birth date on the date picker and sends it to the service. ShowWindow
 * keeps the caller's callback, opens the window and sets the picker to the stored date. Confirming
 * changes no player data: it sends the request, and SetBirthday, handed that request back as its
 * callback, stores the date, tells the caller and closes. Cancel and escape close without a
 * request.
 */
#include "game/profile/edit/UIProfileEditBirthdayWindow.h"

#include "engine/canvas/controls/Button.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/widgets/rollers/DatePicker.h"

namespace Zandrel {
namespace {

constexpr int LastRow = 4;
constexpr int64_t MillisecondsPerSecond = 1000;

PlayerInfoData& Info() {
    return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
}

} // namespace

REGISTER_COMPONENT(UIProfileEditBirthdayWindow)

void UIProfileEditBirthdayWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    datePickGroup->_OnDateUpdate.Add(this, &UIProfileEditBirthdayWindow::OnDateUpdate);
    btnBirthdayConfirm->onClick.Add(this, &UIProfileEditBirthdayWindow::OnClickConfirmBtn);
    btnBirthdayCancel->onClick.Add(this, &UIProfileEditBirthdayWindow::OnClickCancelBtn);
}

void UIProfileEditBirthdayWindow::ShowWindow(Action<> updateCallback) {
    m_updateCallback = std::move(updateCallback);
    Show();
    // Held in seconds; anything below 1 counts as not set yet.
    const int birthday = Info().birthday;
    // A first birthday starts on the present moment, time of day included.
    datePickGroup->Init(DateTime().AddSeconds(birthday < 1 ? UtilTime::GetServerTime() : birthday));
}

// Runs on each picker update and ties the two lines to the ends of the shown rows: the bottom one
// needs row 0 in view, the top one row LastRow.
void UIProfileEditBirthdayWindow::OnDateUpdate() {
    imgBottomLine->SetActive(datePickGroup->GetMinShow() == 0);
    imgTopLine->SetActive(datePickGroup->GetMaxShow() == LastRow);
}

void UIProfileEditBirthdayWindow::OnClickConfirmBtn() {
    // The picker's date is in milliseconds and the stored one in seconds, so 86,400,000 becomes
    // 86,400.
    const int birthday = int(datePickGroup->_selectDate.Milliseconds() / MillisecondsPerSecond);
    HttpMsgReq::SendEditBirthdayReq(birthday, {this, &UIProfileEditBirthdayWindow::SetBirthday});
}

void UIProfileEditBirthdayWindow::OnClickCancelBtn() {
    Hide();
}

void UIProfileEditBirthdayWindow::HandleEscape() {
    OnClickCancelBtn();
}

// The date is stored before the callback runs, because the edit window's refresh reads it back
// from the player data.
void UIProfileEditBirthdayWindow::SetBirthday(const EditPlayerInfoReqDef& req) {
    Info().birthday = req.birthday;
    if (m_updateCallback) m_updateCallback();
    Hide();
}

} // namespace Zandrel

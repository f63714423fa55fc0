/*
 * Shows the anniversary check-in in the activity list and passes its rewards on to its window.
 * Init fills one data object from the user's and the activity's extended settings, and the red
 * point is read from that object. A click opens the window by way of a loading window. Answers to
 * check-ins and cumulative claims come in through the reply handlers, which look the window up
 * anew and do nothing when it is not visible.
 */
#include "game/events/AnniversarySignInLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/events/anniversary/DataAnniversarySignIn.h"
#include "game/events/anniversary/UIActivityAnniversarySignInWindow.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

Ref<UIActivityAnniversarySignInWindow> OpenWindow() {
    return UI::Get() ? UI::Get()->FindVisibleWindow<UIActivityAnniversarySignInWindow>()
                     : Ref<UIActivityAnniversarySignInWindow>();
}

void HandleGetAnniversarySignInReward(const AnniversaryDayAwardRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (const auto window = OpenWindow()) window->HandleCheckIn(res.signDays, res.dayAward, res._pt);
}
REPLY_HANDLER(ANNIVERSARY_SIGN_DAY_AWARD, HandleGetAnniversarySignInReward)

void HandleGetAnniversaryAddReward(const AnniversaryAddAwardRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (const auto window = OpenWindow())
        window->HandleClaimCumulativeRewards(UtilString::SplitToInt(res.addAwardIds, ','), res.addAward, res._pt);
}
REPLY_HANDLER(ANNIVERSARY_SIGN_ADD_AWARD, HandleGetAnniversaryAddReward)

} // namespace

void AnniversarySignInLogic::Init(const Shared<DataCustomActivity>& row,
                                  const Shared<DataUserCustomActivity>& userCustomActivity,
                                  const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    // A new object each time, so nothing of an earlier Init remains. Each half is filled only if
    // its argument is there.
    m_dataAniversarySignin = MakeShared<DataAnniversarySignIn>();
    if (userCustomActivity) m_dataAniversarySignin->InitUserData(userCustomActivity->extendInfo);
    if (activeConfig) m_dataAniversarySignin->InitExtendConfig(activeConfig->extendConfig);
}

bool AnniversarySignInLogic::HaveRedPoint() {
    return m_dataAniversarySignin && m_dataAniversarySignin->HasReward();
}

void AnniversarySignInLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void AnniversarySignInLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::UpdateShow(item);
    HandleAnniversarySigninShow(item);
}

void AnniversarySignInLogic::HandleAnniversarySigninShow(const Ref<UIActivityItem>& item) {
    if (IsValid()) {
        item->txtTime->SetText(UtilString::GetRemainTimeStr(activity->endTime, 1, EMulTextType::FirstUpper));
        return;
    }
    if (GetShow()) item->txtTime->SetText(Text("^text_rebate_end"));
    // Reached whenever the activity is not valid, also when GetShow is false and the text stays as
    // it was.
    item->imgShade->SetActive(true);
}

void AnniversarySignInLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    if (!IsValid()) return;
    // Stamps the first opening of each run. With a start of 1000 and nothing stored, 0 < 1000
    // stores the time, say 1200; later clicks keep it, until a run that starts after 1200 makes it
    // old again.
    if (ISavedPrefs::GetInt(ISavedPrefs::AnniversarySigninHit, 0, true) < activity->startTime)
        ISavedPrefs::SetInt(ISavedPrefs::AnniversarySigninHit, UtilTime::GetServerTime(), true);
    // The callback holds its own reference to the row that was clicked, so it does not depend on
    // what `activity` points to by the time it runs.
    const Shared<DataCustomActivity> shown = activity;
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityAnniversarySignInWindow>(
        {this, [shown] { UI::Get()->GetWindow<UIActivityAnniversarySignInWindow>()->ShowWindow(shown); }});
}

} // namespace Zandrel

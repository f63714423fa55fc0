#include "game/events/AnniversarySignInLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/events/anniversary/DataAnniversarySignIn.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

void HandleDayAward(const AnniversaryDayAwardRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // TODO(events): UIActivityAnniversarySignInWindow::HandleCheckIn(signDays, dayAward, _pt) while it is open.
}
REPLY_HANDLER(ANNIVERSARY_SIGN_DAY_AWARD, HandleDayAward)

void HandleAddAward(const AnniversaryAddAwardRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // TODO(events): UIActivityAnniversarySignInWindow::HandleClaimCumulativeRewards with addAwardIds split at ",",
    // addAward and _pt, while it is open.
}
REPLY_HANDLER(ANNIVERSARY_SIGN_ADD_AWARD, HandleAddAward)

} // namespace

void AnniversarySignInLogic::Init(const Shared<DataCustomActivity>& row,
                                  const Shared<DataUserCustomActivity>& userCustomActivity,
                                  const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    m_dataAniversarySignin = MakeShared<DataAnniversarySignIn>();
    if (userCustomActivity) m_dataAniversarySignin->InitUserData(userCustomActivity->extendInfo);
    if (activeConfig) m_dataAniversarySignin->InitExtendConfig(activeConfig->extendConfig);
}

bool AnniversarySignInLogic::HaveRedPoint() {
    return m_dataAniversarySignin && m_dataAniversarySignin->HasReward();
}

void AnniversarySignInLogic::InitShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::InitShow(item);
    item->imgLimit->SetActive(false);
    item->imgTime->SetActive(false);
    item->txtTime->GetNode()->SetActive(true);
}

void AnniversarySignInLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::UpdateShow(item);
    if (IsValid()) {
        item->txtTime->SetText(UtilString::GetRemainTimeStr(activity->endTime, 1, EMulTextType::FirstUpper));
        return;
    }
    if (GetShow()) item->txtTime->SetText(Text("^text_rebate_end"));
    item->imgShade->SetActive(true);
}

void AnniversarySignInLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    if (!IsValid()) return;
    if (ISavedPrefs::GetInt(ISavedPrefs::AnniversarySigninHit, 0, true) < activity->startTime)
        ISavedPrefs::SetInt(ISavedPrefs::AnniversarySigninHit, UtilTime::GetServerTime(), true);
    // TODO(events): UIActivityAnniversarySignInWindow::ShowWindow(activity) through UIWaitforLoadingWindow.
}

} // namespace Zandrel

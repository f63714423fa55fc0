/*
 * Keeps the state of the diamond gift's current run and decides from it whether the entry shows,
 * whether it has a red point and what a press does. The record comes from the user's activity data
 * in Init or from the service's reply, and stays null until one of them brings it. A press without
 * a record only sends a request, and the reply opens the window. A purchase marks the record,
 * which ends the entry's showing.
 */
#include "game/events/anniversarygift/AnniversaryGiftLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/events/anniversarygift/UIActivityAnniversaryGiftWindow.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

constexpr auto RedPointKey = "AnniversaryGiftRedPoint";
constexpr int Fetch = 1;

} // namespace

void AnniversaryGiftLogic::Init(const Shared<DataCustomActivity>& row,
                                const Shared<DataUserCustomActivity>& userCustomActivity,
                                const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    // Each run draws its own extra: a run without a record yet has nothing drawn, whatever the last run held.
    if (HoldsOtherRunThan(row)) m_DataAnniversaryGiftRandom = nullptr;
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    // Without stored state the record stays as it is: null after a change of run, or what a reply
    // already brought for this run.
    if (!userCustomActivity || userCustomActivity->extendInfo.empty()) return;
    try {
        m_DataAnniversaryGiftRandom = MakeShared<DataAnniversaryGiftRandom>(
            Json::Read<DataAnniversaryGiftRandom>(userCustomActivity->extendInfo));
    } catch (const JsonError& error) {
        // Reading throws before the assignment, so a bad text leaves the earlier record in place.
        Log::Warning(Format("The anniversary gift's state does not read: {}", error.what()));
    }
}

// A missing record counts as not finished, so the entry can show and be pressed before anything is
// known.
bool AnniversaryGiftLogic::IsFinish() {
    return m_DataAnniversaryGiftRandom && m_DataAnniversaryGiftRandom->giftGet == 1;
}

bool AnniversaryGiftLogic::IsShow() {
    return CustomActivityLogic::IsShow() && !IsFinish();
}

bool AnniversaryGiftLogic::HaveRedPoint() {
    // The mark holds the server time of the last press. A press at 1500 clears the point for a run
    // that started at 1000, and a run that starts at 2000 shows it again.
    return activity && ISavedPrefs::GetInt(RedPointKey, 0, true) < activity->startTime;
}

void AnniversaryGiftLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void AnniversaryGiftLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    UpdateTimedShow(item, true);
}

void AnniversaryGiftLogic::OnClickItem(const Ref<UIActivityItem>&) {
    ISavedPrefs::SetInt(RedPointKey, UtilTime::GetServerTime(), true);
    Open();
}

void AnniversaryGiftLogic::Open() {
    if (!IsValid()) return;
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    if (!m_DataAnniversaryGiftRandom) {
        // The window is not opened here, as there is nothing to show in it yet.
        HttpMsgReq::SendAnniversaryGiftRandomReq(Fetch);
        return;
    }
    if (IsFinish()) return;
    const auto window = UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityAnniversaryGiftWindow>();
    // The window shares the logic's record and does not copy it, so the giftGet that Bought sets
    // is seen by both.
    window->m_Data = m_DataAnniversaryGiftRandom;
    window->m_iEndTime = activity->endTime;
}

void AnniversaryGiftLogic::Bought(const Json& itemExtend) {
    if (IsOrderOfOtherRun(itemExtend)) return;
    if (m_DataAnniversaryGiftRandom) m_DataAnniversaryGiftRandom->giftGet = 1;
    if (const auto window = UI::Get()->FindWindow<UIActivityAnniversaryGiftWindow>()) window->Hide();
}

} // namespace Zandrel

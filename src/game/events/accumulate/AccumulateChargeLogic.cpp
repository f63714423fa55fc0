/*
 * Keeps the state of the two accumulated-charge activities and shares their offer, claim and
 * refresh steps. Init builds m_Data from the player's record and the activity's tiers, AddProcess
 * raises the progress by amount or by day, and HandleGetReward books a granted claim and shows it.
 * The base reaches each activity's own window and lobby float through virtual methods, and guards
 * against m_Data still being null.
 */
#include "game/events/accumulate/AccumulateChargeLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/ads/EAwardReasonType.h"
#include "game/config/Texts.h"
#include "game/events/accumulate/AccumulateChargeDayLogic.h"
#include "game/events/accumulate/AccumulateChargeNumLogic.h"
#include "game/events/accumulate/UIActivityAccChargeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int RemainDayLimit = 1;

/// Shows the activity's window again with its state, or hides it once every tier is claimed; a closed one stays so.
template <class Window>
void RefreshShownWindow(const Shared<DataAccumulateChargeInfo>& data) {
    const auto window = UI::Get()->FindWindow<Window>();
    if (!window) return;
    if (data->HasAllReward())
        window->Hide();
    else
        window->ShowWindow(data);
}

} // namespace

void AccumulateChargeLogic::Init(const Shared<DataCustomActivity>& row,
                                 const Shared<DataUserCustomActivity>& userCustomActivity,
                                 const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    if (userCustomActivity && !userCustomActivity->extendInfo.empty()) {
        try {
            // The assignment happens after the text has been read, so a record that does not read
            // leaves the earlier m_Data in place.
            m_Data = MakeShared<DataAccumulateChargeInfo>(
                Json::Read<DataAccumulateChargeInfo>(userCustomActivity->extendInfo));
        } catch (const JsonError& error) {
            Log::Warning(Format("The accumulated charge's state does not read: {}", error.what()));
        }
    }
    // Without an active configuration there are no tiers to set, and m_Data may stay null.
    if (!activeConfig) return;
    // A player without a record starts from a fresh state, so the tiers have somewhere to go.
    if (!m_Data) m_Data = MakeShared<DataAccumulateChargeInfo>();
    try {
        // These tiers replace whatever the record carried. An empty text gives an empty
        // configuration, while one that does not read leaves the present tiers as they are.
        m_Data->config = activeConfig->extendConfig.empty() ? AccumulateConfig{}
                                                            : Json::Read<AccumulateConfig>(activeConfig->extendConfig);
    } catch (const JsonError& error) {
        Log::Warning(Format("The accumulated charge's tiers do not read: {}", error.what()));
    }
}

bool AccumulateChargeLogic::IsShow() {
    // The login-day test is strict: with enableLoginDay at 3 the offer begins on a login count of
    // 4.
    return CustomActivityLogic::IsShow() && m_Data && !m_Data->HasAllReward() &&
           m_Data->config.enableLoginDay < UserData().m_iLoginDays;
}

bool AccumulateChargeLogic::IsEnable() {
    // Tests the activity's own validity instead of going through the base class's IsShow, so it
    // can answer without the conditions that one adds.
    return activity && m_Data && activity->IsValid() && !m_Data->HasAllReward() &&
           m_Data->config.enableLoginDay < UserData().m_iLoginDays;
}

bool AccumulateChargeLogic::HaveRedPoint() {
    return activity && m_Data && activity->IsValid() && m_Data->HasReward();
}

void AccumulateChargeLogic::InitShow(const Ref<UIActivityItem>& item) {
    InitTimedShow(item);
}

void AccumulateChargeLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::UpdateShow(item);
    if (activity)
        item->txtTime->SetText(
            UtilString::GetRemainTimeStr(activity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
}

void AccumulateChargeLogic::OnClickItem(const Ref<UIActivityItem>&) {
    OpenWindow();
}

void AccumulateChargeLogic::ShowWindow() {
    if (activity && m_Data) OpenWindow();
}

void AccumulateChargeLogic::HandleGetReward(int propTime) {
    if (!GetShow() || !m_Data) return;
    // Taken before the refresh below, so that the window is redrawn, or hidden after the last
    // tier, from the state the claim leaves. It also runs without a UI, where just the showing is
    // skipped.
    const std::string reward = m_Data->GetReward();
    if (UI::Get()) {
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(reward, propTime, {}, EAwardReasonType::NORMAL,
                                                                    true, false);
        RefreshWindow();
    }
    // Comes last, so that the lobby float is refreshed from the state after the claim.
    if (LogicMgr::Get()->m_newLobbyLogic)
        LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType(FloatType()));
}

// By amount

void AccumulateChargeNumLogic::AddProcess(const List<int>& param) {
    // The second number is the amount: a list ending in 499 at that place raises the progress by
    // 499. A shorter list is ignored.
    if (m_Data && param.Count() >= 2) m_Data->AddProgress(param[1]);
}

void AccumulateChargeNumLogic::OpenWindow() {
    UI::Get()->ShowWindow<UIActivityAccChargeNumWindow>()->ShowWindow(m_Data);
}

void AccumulateChargeNumLogic::RefreshWindow() {
    RefreshShownWindow<UIActivityAccChargeNumWindow>(m_Data);
}

int AccumulateChargeNumLogic::FloatType() const {
    return int(LobbyFloatRedPointType::AccumulateChargeNum);
}

// By days

void AccumulateChargeDayLogic::AddProcess(const List<int>&) {
    if (!m_Data) return;
    const int now = UtilTime::GetServerTime();
    // An update time of 0 means that no day has been counted, so the first purchase passes. A
    // second one on the same day has a difference of 0 and is dropped; on the next day the
    // difference is 1 and the progress rises by one. A clock that reads earlier than the last
    // update counts nothing.
    if (m_Data->updateTime != 0 && UtilTime::GetDaysDifference(now, m_Data->updateTime) <= 0) return;
    // Stamps the day being counted, which is what makes the test above turn away later purchases
    // of that day.
    m_Data->UpdateTime(now);
    m_Data->AddProgress(1);
}

void AccumulateChargeDayLogic::OpenWindow() {
    UI::Get()->ShowWindow<UIActivityAccChargeDayWindow>()->ShowWindow(m_Data);
}

void AccumulateChargeDayLogic::RefreshWindow() {
    RefreshShownWindow<UIActivityAccChargeDayWindow>(m_Data);
}

int AccumulateChargeDayLogic::FloatType() const {
    return int(LobbyFloatRedPointType::AccumulateChargeDay);
}

} // namespace Zandrel

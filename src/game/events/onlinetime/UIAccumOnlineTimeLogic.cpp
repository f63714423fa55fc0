/*
 * Works out which online-time steps are running, claimable or claimed, and drives the claim from
 * request to reward. Init builds the list from the table, then ParseOnlineTimeStr lays the
 * player's saved progress over it. States are not stored: they are computed at each call from the
 * claimed mark, the table row and the sum of acknowledged and local seconds. A granted claim comes
 * back through HandleAccumOnlineTimeGetReward, which marks the step and updates the list window,
 * the lobby float and the reader's panel.
 */
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/ads/EAwardReasonType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/activities/ConfigOnlineTime.h"
#include "game/events/onlinetime/TimeManager.h"
#include "game/events/onlinetime/UIAccumOnlineTimePanel.h"
#include "game/events/onlinetime/UIAccumOnlineTimeWindow.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int HourSeconds = 3600;
constexpr int RemainDayLimit = 1;

// Null while the config or its table is absent, so callers must check the row before they read it.
Shared<ConfigOnlineTime> RowOf(int id) {
    return Config::Get() && Config::Get()->accumulate_time_task ? Config::Get()->accumulate_time_task->GetConfig(id)
                                                                : nullptr;
}

void RefreshFloat() {
    if (LogicMgr::Get()->m_newLobbyLogic)
        LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::AccumOnlineTime);
}

} // namespace

void UIAccumOnlineTimeLogic::Init() {
    accumOnlineTimeList.clear();
    if (Config::Get() && Config::Get()->accumulate_time_task)
        for (const auto& row : Config::Get()->accumulate_time_task->values())
            accumOnlineTimeList.push_back({.id = row->GetKeyID(), .condition = row->condition});
    // Sorting reads the player's current seconds through GetOnlineTimeState, so the order reflects
    // the moment of the sort and does not follow later changes by itself.
    ReSortAccumOnlineTimeList();
}

// Only sets claimed marks and never clears one, so Init has to run first to start from an
// unclaimed list.
void UIAccumOnlineTimeLogic::ParseOnlineTimeStr(const std::string& json) {
    // Comes before the JSON is looked at, so the local count is restored even when the text is
    // empty or does not parse.
    if (TimeManager::Get()) TimeManager::Get()->Init();
    auto& user = UserData();
    if (json.empty()) {
        user.onlineTime = 0;
        return;
    }
    const std::optional<Json> parsed = Json::TryParse(json);
    if (!parsed || !parsed->IsObject()) return Log::Warning(Format("The online time does not read: {}", json));
    const Json& state = *parsed;
    if (const Json* seconds = state.Find("accTime"); seconds && seconds->IsNumber()) user.onlineTime = seconds->AsInt();
    const Json* claimed = state.Find("reward");
    if (!claimed || !claimed->IsString()) return;
    // Parts that are not numbers and ids without a step are passed over: "1,x,3" marks steps 1 and
    // 3 if the list has them.
    for (const std::string& part : Strings::Split(claimed->AsString(), ','))
        if (const auto id = Numbers::ParseInt(part))
            if (AccumOnlimeTime* step = GetAccumOnlimeTime(*id)) step->isClaimed = 1;
}

// The pointer leads into accumOnlineTimeList itself. Do not keep it across Init or a sort, which
// replace or move the elements.
AccumOnlimeTime* UIAccumOnlineTimeLogic::GetAccumOnlimeTime(int id) {
    for (AccumOnlimeTime& step : accumOnlineTimeList)
        if (step.id == id) return &step;
    return nullptr;
}

int UIAccumOnlineTimeLogic::GetOnlineTimeState(int id) {
    const AccumOnlimeTime* step = GetAccumOnlimeTime(id);
    return step ? GetOnlineTimeState(*step) : Running;
}

int UIAccumOnlineTimeLogic::GetOnlineTimeState(const AccumOnlimeTime& step) {
    // The claimed mark is tested first, so a claimed step stays claimed whatever the seconds or
    // the table say.
    if (step.isClaimed == 1) return Claimed;
    const auto row = RowOf(step.id);
    if (!row) return Running;
    // The table's condition is in minutes and the online time in seconds: with a condition of 10
    // the step still runs at 599 and is claimable from 600.
    return GetShowOnlineTime() < row->condition * 60 ? Running : Claimable;
}

int UIAccumOnlineTimeLogic::GetShowOnlineTime() {
    return UserData().onlineTime + (TimeManager::Get() ? TimeManager::Get()->onlineTime : 0);
}

int UIAccumOnlineTimeLogic::GetOnlineTimeEndTime() {
    const auto& user = UserData();
    // The configured length is in hours: 48 puts the end 172800 seconds after registration.
    return user.m_iRegDate + user.accumulateTimeConf * HourSeconds;
}

int UIAccumOnlineTimeLogic::GetClaimedCount() {
    return accumOnlineTimeList.Filter([](const AccumOnlimeTime& step) { return step.isClaimed == 1; }).Count();
}

int UIAccumOnlineTimeLogic::GetRewardCount() {
    // The comparison is strict, so rewards still count during the end second itself.
    if (GetOnlineTimeEndTime() < UtilTime::GetServerTime()) return 0;
    return accumOnlineTimeList
        .Filter([this](const AccumOnlimeTime& step) { return GetOnlineTimeState(step) == Claimable; })
        .Count();
}

bool UIAccumOnlineTimeLogic::HasReward() {
    return GetRewardCount() > 0;
}

int UIAccumOnlineTimeLogic::FindNextStep() {
    for (const AccumOnlimeTime& step : accumOnlineTimeList)
        if (GetOnlineTimeState(step) == Running) return step.id;
    // With no running step left, the number of steps is returned, and UIAccumOnlineTimePanel looks
    // it up as a row id. With ids numbered from 1, three steps give 3, so the panel stays on the
    // last one.
    return accumOnlineTimeList.Count();
}

bool UIAccumOnlineTimeLogic::IsShowFloatingPanel() {
    if (UserData().enableAccumOnlineTime != 1 || GetOnlineTimeEndTime() < UtilTime::GetServerTime()) return false;
    // A claimable step counts as unfinished too, so the float stays until everything is claimed.
    // TimeManager::Count asks the same question before it gathers time.
    return accumOnlineTimeList.Any([this](const AccumOnlimeTime& step) { return GetOnlineTimeState(step) != Claimed; });
}

bool UIAccumOnlineTimeLogic::IsShowRedPoint() {
    return IsShowFloatingPanel() && HasReward();
}

// Negative puts x first. With steps 1 and 2 claimed, 3 claimable and 4 running, the order becomes
// 3, 4, 1, 2.
int UIAccumOnlineTimeLogic::OnlineTimeSort(const AccumOnlimeTime& x, const AccumOnlimeTime& y) {
    const int sx = GetOnlineTimeState(x), sy = GetOnlineTimeState(y);
    if (sx == Claimable && sy != Claimable) return -1;
    if (sy == Claimable && sx != Claimable) return 1;
    if (sx == Claimed && sy != Claimed) return 1;
    if (sy == Claimed && sx != Claimed) return -1;
    return x.id > y.id ? 1 : -1;
}

void UIAccumOnlineTimeLogic::ReSortAccumOnlineTimeList() {
    std::stable_sort(accumOnlineTimeList.begin(), accumOnlineTimeList.end(),
                     [this](const AccumOnlimeTime& x, const AccumOnlimeTime& y) { return OnlineTimeSort(x, y) < 0; });
}

void UIAccumOnlineTimeLogic::SendAccumOnlineTimeGetReward(int id) {
    // Marked before the request goes out. If the game restarts before an answer, Init finds the
    // mark and leaves these seconds out.
    if (TimeManager::Get()) TimeManager::Get()->MarkReported(TimeManager::Get()->onlineTime);
    SendAgainWhenLost(HttpMsgReq::SendAccunOnlineTimeGetRewardReq(id), HttpMsgId::ACC_TIME_GET_REWARD);
}

void UIAccumOnlineTimeLogic::SendSyncAccumOnlineTime(int time) {
    HttpMsgReq::SendAccumOnlineTimeSyncTimeReq(time);
}

void UIAccumOnlineTimeLogic::HandleAccumOnlineTimeGetReward(int id, int pt) {
    // Marked ahead of the refreshes below, which would otherwise still show the step as claimable.
    if (AccumOnlimeTime* step = GetAccumOnlimeTime(id)) step->isClaimed = 1;
    if (TimeManager::Get()) TimeManager::Get()->ResetOnLineTime();
    // Becomes true only if the list window was open and the step has a row; it decides below how
    // the reader's panel reacts.
    bool rewardShown = false;
    if (const auto window = UI::Get() ? UI::Get()->FindVisibleWindow<UIAccumOnlineTimeWindow>() : nullptr) {
        if (const auto row = RowOf(id)) {
            UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(row->reward, pt, {}, EAwardReasonType::NORMAL,
                                                                        true, false);
            rewardShown = true;
        }
        window->RefreshUI();
    }
    RefreshFloat();
    if (!LevelStartor::Get() || LevelStartor::Get()->domain != EDomain::BookReader || !UI::Get()) return;
    const auto floats = UI::Get()->FindVisibleWindow<UIBookActivityFloatWindow>();
    const auto panel = floats ? floats->OnlineTimePanel() : nullptr;
    if (!panel) return;
    // With the reward already presented by the congratulations window, the panel just moves to its
    // next step. Otherwise it plays the reward itself.
    if (rewardShown)
        panel->SetPanel();
    else
        panel->OnGetReward();
}

void UIAccumOnlineTimeLogic::OnActivityClosed() {
    // Switched off before the player answers the dialog, so counting and the floating panel's
    // condition stop at once.
    UserData().enableAccumOnlineTime = 0;
    const bool hideClose = true;
    Dialogs::AlertTitled("^text_tips_title", "^text_event_closed",
                         {this,
                          [] {
                              // Looked up when the dialog's action runs, because the list window
                              // may have been closed by then.
                              if (const auto window = UI::Get()->FindVisibleWindow<UIAccumOnlineTimeWindow>())
                                  window->Hide();
                              RefreshFloat();
                          }},
                         {}, hideClose);
}

bool UIAccumOnlineTimeLogic::HaveRedPoint() {
    return HasReward();
}

bool UIAccumOnlineTimeLogic::IsShow() {
    return SystemActivityLogic::IsShow() && (IsShowFloatingPanel() || HasReward());
}

void UIAccumOnlineTimeLogic::InitShow(const Ref<UIActivityItem>& item) {
    // The base set-up goes first, so that the time label and its picture end up visible whatever
    // it did to them.
    SystemActivityLogic::InitShow(item);
    item->txtTime->GetNode()->SetActive(true);
    item->imgTime->SetActive(true);
}

void UIAccumOnlineTimeLogic::OnClickItem(const Ref<UIActivityItem>&) {
    if (UserData().enableAccumOnlineTime != 1 || !UI::Get()) return;
    UI::Get()->GetWindow<UIAccumOnlineTimeWindow>()->ShowWindow();
}

void UIAccumOnlineTimeLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    SystemActivityLogic::UpdateShow(item);
    item->txtTime->SetText(
        UtilString::GetRemainTimeStr(GetOnlineTimeEndTime(), RemainDayLimit, EMulTextType::FirstUpper));
}

int UIAccumOnlineTimeLogic::GetEndTime() {
    return GetOnlineTimeEndTime();
}

} // namespace Zandrel

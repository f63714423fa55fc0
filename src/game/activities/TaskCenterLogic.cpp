#include "game/activities/TaskCenterLogic.h"

#include "game/activities/TaskLogic.h"
#include "game/activities/UITaskCenterWindow.h"
#include "game/activities/tasks/DataDailyTask.h"
#include "game/events/signin/DataSevenDaySignin.h"
#include "game/events/signin/UISevenDaySigninWindows.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

int TodayStart() {
    return UtilTime::GetDayZeroHourSecond(UtilTime::GetServerTime(), UserData().m_TimeZoneOffset);
}

void HandleGetDailyTaskReward(const GetDailyTaskRewardRes& res, const GetDailyTaskRewardReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr& logics = *LogicMgr::Get();
    logics.m_TaskCenterLogic->ClaimDailyTaskReward(req.taskId, req.step);
    logics.m_TaskLogic->UpdateTask(ETaskKey::DailyTaskKey, 1);
    if (UI::Get()) UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(res.awardStr, res._pt);
}
REPLY_HANDLER(GET_DAILY_TASK_REWARD, HandleGetDailyTaskReward)

} // namespace

TaskCenterLogic::TaskCenterLogic()
    : m_DataSevenDaySignin(MakeShared<DataSevenDaySignin>()), m_DataDailyTask(MakeShared<DataDailyTask>()) {}

void TaskCenterLogic::ParseSigninInfo(const Shared<SevenDaySignIn>& info) {
    m_DataSevenDaySignin->ParseInfo(info);
}

bool TaskCenterLogic::IsShowSupplySignin() const {
    const int missed = m_DataSevenDaySignin->GetSuppplyDays();
    return missed >= 1 && missed <= 7;
}

void TaskCenterLogic::HandleGetSevenDaySignin(int signedAt) {
    // A loop day claimed while missed days could still be made up starts the loop again from level 1, as the
    // make-up window warns and as the service records it: the claim is the new loop's first day.
    if (IsShowSupplySignin()) {
        m_DataSevenDaySignin->Expire();
        HideSupplyWindow();
    }
    m_DataSevenDaySignin->HandleSignin(signedAt);
    RefreshShow();
}

void TaskCenterLogic::HandleSupply(int lastSigninTime, int cost) {
    UserData().AddDiamond(-cost);
    m_DataSevenDaySignin->m_iLastSigninTime = lastSigninTime;
    HideSupplyWindow();
    RefreshShow();
}

void TaskCenterLogic::HandleCancelSupply(const Shared<SevenDaySignIn>& sevenDaySignin) {
    ParseSigninInfo(sevenDaySignin);
    HideSupplyWindow();
    RefreshShow();
}

void TaskCenterLogic::Expire() {
    m_DataSevenDaySignin->Expire();
    RefreshShow();
}

void TaskCenterLogic::ParseTaskInfo(const std::string& dailyTask) {
    m_DataDailyTask = MakeShared<DataDailyTask>();
    m_claimStamps.clear();
    if (dailyTask.empty()) return;
    try {
        m_DataDailyTask->ParseInfo(dailyTask);
    } catch (const JsonError& fault) {
        Log::Warning("每日任务数据无法读取 {0}", fault.what());
        m_DataDailyTask = MakeShared<DataDailyTask>();
    }
}

bool TaskCenterLogic::IsDataValid() const {
    return m_DataDailyTask->m_iUpdateTime >= TodayStart();
}

DataDailyTask& TaskCenterLogic::GetDailyTask() {
    if (!IsDataValid()) m_DataDailyTask->ClearData();
    return *m_DataDailyTask;
}

void TaskCenterLogic::ExpireDailyTask() {
    m_DataDailyTask->ClearData();
    RefreshShow();
}

void TaskCenterLogic::UpdateProgress(int taskKey, int num, const List<int>& parameters) {
    GetDailyTask().UpdateProgress(taskKey, num, parameters);
}

void TaskCenterLogic::SendGetDailyTaskReward(int taskId, int step, int video) {
    m_claimStamps.Set(taskId, GetDailyTask().m_iUpdateTime);
    // An answer cut or garbled on its way back may follow the grant: while no answer has settled the claim it goes
    // once more as it went.
    SendAgainWhenLost(HttpMsgReq::SendGetDailyTaskReward(taskId, step, video), HttpMsgId::GET_DAILY_TASK_REWARD,
                      [this, taskId] { return m_claimStamps.Find(taskId) != nullptr; });
}

void TaskCenterLogic::ClaimDailyTaskReward(int taskId, int step) {
    DataDailyTask& tasks = GetDailyTask();
    const int* sentFor = m_claimStamps.Find(taskId);
    // A reply that arrives after the player's midnight credits the day it was claimed on: the new day's steps and
    // claim time stay as they are, or the next claim would name a step the service refuses.
    const bool sameDay = !sentFor || *sentFor == tasks.m_iUpdateTime;
    m_claimStamps.Remove(taskId);
    if (sameDay) tasks.ClaimReward(taskId, step);
    RefreshShow();
}

bool TaskCenterLogic::IsShowVipReward() const {
    if (UserData().IsVip()) return false;
    return ISavedPrefs::GetInt(ISavedPrefs::dailyTaskNotShow, 0, true) < UtilTime::GetDayZeroHourSecond(0, 0);
}

bool TaskCenterLogic::HasClaimableRewards() {
    return m_DataSevenDaySignin->CanCalim() || GetDailyTask().HasClaimableRewards();
}

void TaskCenterLogic::HideSupplyWindow() {
    if (!UI::Get()) return;
    if (const auto supply = UI::Get()->FindVisibleWindow<UISevenDaySigninSupplyWindow>()) supply->Hide();
}

void TaskCenterLogic::RefreshShow() {
    const auto centre = UI::Get() ? UI::Get()->FindVisibleWindow<UITaskCenterWindow>() : Ref<UITaskCenterWindow>();
    if (centre) centre->RefreshShow(true);
}

} // namespace Zandrel

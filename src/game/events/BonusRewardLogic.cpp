/*
 * Keeps the day's bonus tasks in step with the service and with what the player does. A list
 * arrives as text in ParseInfo, task reports advance its entries in UpdateProgress until they are
 * Finished, and a granted claim moves an entry on in HandleGetReward. A timer waiting for
 * mResetTimeStamp ends the list, asks for another and is armed again through SyncBonusRewardsData.
 * InitResetTime has to run before StartTimer, which waits for the stamp it sets.
 */
#include "game/events/BonusRewardLogic.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/prompt/UIBookTaskProgressPromptWindow.h"
#include "game/activities/tasks/BookTaskProgress.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigBonusReward.h"
#include "game/events/bonus/EBonusRewardUserType.h"
#include "game/events/bonus/UIBonusRewardsWindow.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/TimerMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

using State = EBonusRewardTaskState;

BonusRewardLogic& Bonus() {
    return *LogicMgr::Get()->m_BonusRewardLogic;
}

void HandleRefreshRes(const RefreshBonusRewardsRes& res) {
    // Any other result is dropped here, so a failed refresh leaves the held list and its progress
    // as they were.
    if (res.code == HttpResultCode::SUCCESS) Bonus().HandleRefreshBonusRewards(res.task);
}
REPLY_HANDLER(REFRESH_HIDE_TASK, HandleRefreshRes)

void HandleGetRewardRes(const ResHeadDef& res, const BonusRewardsGetRewardReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // The claim window shows the reward; without it the logic shows it itself, so that nothing granted goes unseen.
    const auto claim =
        UI::Get() ? UI::Get()->FindWindow<UIBonusRewardsClaimWindow>() : Ref<UIBonusRewardsClaimWindow>();
    // Read once, before the window handles the reply, so that a window which hides itself while
    // doing so does not make the reward appear a second time below.
    const bool shown = claim && claim->IsVisible();
    if (shown) claim->HandleGetBonusRewardReward(req.id, req.rewardSource);
    Bonus().HandleGetReward(req.id, req.rewardSource);
    if (shown) return;
    // The lookup can come back empty, because the list may have been cleared or replaced between
    // the request and its reply.
    if (const DataBonusRewardsTask* task = Bonus().GetTaskById(req.id); task && task->mTaskConfig && UI::Get())
        UIBonusRewardsClaimWindow::ShowGranted(*task, req.rewardSource);
}

void RefreshOpenList() {
    if (!UI::Get()) return;
    const auto list = UI::Get()->FindVisibleWindow<UIBonusRewardsWindow>();
    if (list && list->IsActiveAndEnabled()) list->HandleRefreshBonusRewardsRes();
}
REPLY_HANDLER(HIDE_TASK_GET_REWARD, HandleGetRewardRes)

bool IsPromotion(const DataBonusRewardsTask& task) {
    // Reads the config without a check, so callers must have ruled out a task without one, as
    // UpdateProgress does.
    const int type = task.mTaskConfig->userTaskType;
    return type == EBonusRewardUserType::ReadingUpgrade || type == EBonusRewardUserType::ConsumeUpgrade;
}

} // namespace

// Rebuilds the list from three parts of the text: the task ids in l, the progress by id in p and
// the claims in r. Ids without a config row are left out, so the list can be shorter than l.
bool BonusRewardLogic::ParseInfo(const std::string& serverInfo) {
    if (serverInfo.empty()) {
        mTaskList.clear();
        return false;
    }
    BonusRewardData data;
    try {
        data = Json::Read<BonusRewardData>(serverInfo);
    } catch (const JsonError& fault) {
        Log::Warning("bonus rewards: the list does not read {0}", fault.what());
        mTaskList.clear();
        return false;
    }
    // The same stamp means the list is already held. Leaving before the clear keeps the progress
    // that UpdateProgress has counted since it arrived.
    if (data.ut == mLastUpdateTime) return false;
    const int previous = mLastUpdateTime;
    mTaskList.clear();
    mLastUpdateTime = data.ut;
    for (const int id : data.l) {
        const auto row = Config::Get()->bonus_rewards->Find(id);
        if (!row) continue;
        DataBonusRewardsTask task{.mTaskConfig = row};
        for (const auto& [key, value] : data.p)
            if (Engine::Numbers::ParseInt(key) == id) {
                task.mCurProgress = value;
                // Only sets Finished. The claims are read after this loop because a claimed task
                // has also reached its goal, and its received state must replace Finished.
                if (value >= row->taskNum) task.mState = State::Finished;
            }
        for (const std::string& entry : data.r) {
            if (Strings::Contains(entry, "v")) {
                // The id starts at the third character: "v_12" gives 12. An entry of two
                // characters or fewer has no id, and the empty result equals no task's id.
                const auto claimed = entry.size() > 2 ? Engine::Numbers::ParseInt(entry.substr(2)) : std::nullopt;
                if (!claimed) Log::Warning("bonus rewards: the claim {0} names no task", entry);
                if (claimed == id) task.mState = State::ReceivedVip;
            } else if (Engine::Numbers::ParseInt(entry) == id) {
                task.mState = State::ReceivedCommon;
            }
        }
        mTaskList.push_back(std::move(task));
    }
    // Groups the tasks by user type. The stable sort keeps the service's order within a group.
    std::stable_sort(mTaskList.begin(), mTaskList.end(), [](const auto& a, const auto& b) {
        return a.mTaskConfig->userTaskType < b.mTaskConfig->userTaskType;
    });
    // A previous stamp of 0 means that this is the first list since the start or since Clear. It
    // raises the day's flag only on the day's first login, while a list that replaces an earlier
    // one raises it in any case.
    if (previous != 0 || UserData().m_iDayFirstLogin == 1) {
        ISavedPrefs::SetInt(ISavedPrefs::BonusRewardsDayFirstShow, 1, true);
        RefreshFloat();
    }
    return true;
}

void BonusRewardLogic::InitResetTime() {
    const int now = UtilTime::GetServerTime();
    const List<std::string> parts = Strings::Split(UserData().m_iHideTaskResetTime, ":");
    // A missing or unreadable part counts as 0, so "5:30" means 5 * 3600 + 30 * 60 = 19800 seconds
    // after midnight.
    const auto part = [&](int index) {
        if (index >= parts.Count()) return 0;
        const auto number = Engine::Numbers::ParseInt(parts[index]);
        if (!number) Log::Warning("bonus rewards: the reset time {0} does not read", UserData().m_iHideTaskResetTime);
        return number.value_or(0);
    };
    const int at = part(0) * UtilTime::HOUR_SECOND + part(1) * UtilTime::MINUTE_SECOND + part(2);
    int reset = UtilTime::GetDayZeroHourSecond(now, 0) + at;
    // Today's moment has passed, so the next one is tomorrow's. A reset equal to now is kept,
    // which SyncBonusRewardsData has to allow for.
    if (reset < now) reset += UtilTime::DAY_SECOND;
    mResetTimeStamp = reset;
}

void BonusRewardLogic::StartTimer() {
    if (UserData().m_iEnabledBonusRewards != 1) return;
    // The old timer goes first, so that calling this again moves the reset instead of adding a
    // second one.
    TimerMgr::Get()->RemoveTimer(TimerKey::BonusRewardMain);
    // A stamp already in the past gives a wait of 0 rather than a negative one.
    const float wait = float(std::max(0, mResetTimeStamp - UtilTime::GetServerTime()));
    TimerMgr::Get()->AddSingleTimer(TimerKey::BonusRewardMain, wait,
                                    Action<>(this, [this] { HandleBonusRewardsReset(); }));
}

void BonusRewardLogic::HandleBonusRewardsReset() {
    // The old list ends at once, while the request for the next one waits for GetDelayTime seconds
    // on a timer of its own.
    OverBonusRewards();
    TimerMgr::Get()->RemoveTimer(TimerKey::BonusRewardDelay);
    TimerMgr::Get()->AddSingleTimer(TimerKey::BonusRewardDelay, float(GetDelayTime()),
                                    Action<>(this, [this] { SyncBonusRewardsData(); }));
}

void BonusRewardLogic::OverBonusRewards() {
    RefreshOpenList();
    mTaskList.clear();
    // Runs after the clear, when IsOpen already answers false for the empty list.
    RefreshFloat();
    RefreshEndingFloat();
}

void BonusRewardLogic::SyncBonusRewardsData() {
    // Must come before InitResetTime: the check compares the stamp that has just run out with the
    // clock. Once the stamp has moved to the next day, no request would be sent.
    CheckRefreshBonusReward();
    InitResetTime();
    // A reset that fires on its own second would otherwise arm a timer for the same moment again.
    if (mResetTimeStamp <= UtilTime::GetServerTime()) mResetTimeStamp += UtilTime::DAY_SECOND;
    StartTimer();
}

void BonusRewardLogic::CheckRefreshBonusReward() {
    if (UserData().m_iEnabledBonusRewards == 1 && mResetTimeStamp <= UtilTime::GetServerTime())
        HttpMsgReq::SendRefreshBonusRewards();
}

void BonusRewardLogic::HandleRefreshBonusRewards(const std::string& task) {
    // Both answers are taken before ParseInfo replaces the list, since they are what the new state
    // is compared with below.
    const bool wasOpen = IsOpen();
    const bool hadDot = GetIsHaveRedPoint();
    if (!ParseInfo(task)) return;
    RefreshOpenList();
    if (IsOpen() != wasOpen) RefreshFloat();
    if (GetIsHaveRedPoint() != hadDot) RefreshFloat();
    if (IsOpen() != wasOpen) RefreshEndingFloat();
}

void BonusRewardLogic::HandleGetReward(int taskId, int rewardSource) {
    DataBonusRewardsTask* task = GetTaskById(taskId);
    if (!task) return;
    // Source 0 leaves the VIP part open, so the task can still count in GetRewardCount for a VIP.
    // Any other source closes the task.
    task->mState = rewardSource == 0 ? State::ReceivedCommon : State::ReceivedVip;
    RefreshFloat();
}

bool BonusRewardLogic::IsOpen() const {
    return UserData().m_iEnabledBonusRewards == 1 && !mTaskList.empty();
}

// Adds num to each task in progress that the key matches, and queues at most one prompt for the
// whole report, however many tasks moved.
void BonusRewardLogic::UpdateProgress(ETaskKey taskKey, int num) {
    if (!IsOpen()) return;
    const int now = UtilTime::GetServerTime();
    // A stamp more than a day away in either direction does not belong to the current list's day,
    // so the report is not counted.
    if (std::abs(UtilTime::GetDaysDifference(mResetTimeStamp, now)) > 1) return;
    DataBonusRewardsTask* prompt = nullptr;
    bool finished = false;
    TaskLogic& tasks = *LogicMgr::Get()->m_TaskLogic;
    for (DataBonusRewardsTask& task : mTaskList) {
        if (!task.mTaskConfig) {
            Log::Error("异常! 任务为空");
            continue;
        }
        // Finished and claimed tasks are passed over, so their progress stands still and their
        // completion is reported once.
        if (tasks.GetTaskKey(task.mTaskConfig->taskType, false) != int(taskKey) || task.mState != State::InProgress)
            continue;
        task.mCurProgress += num;
        if (taskKey == ETaskKey::OpenNewBookKey) mLastUpdateNewBookTaskId = task.mTaskConfig->id;
        // The task to beat: the one chosen so far, or this one when none is. The choice prefers a
        // finished task to an unfinished one, and a promotion to others of equal standing. With A
        // at 1 of 3, promotion B at 2 of 5 and then C, no promotion, at 1 of 1, the prompt goes
        // from A to B and ends at C.
        DataBonusRewardsTask* before = prompt ? prompt : &task;
        if (task.mCurProgress < task.mTaskConfig->taskNum) {
            if (IsPromotion(task))
                prompt = before->mState == State::Finished ? before : &task;
            else
                prompt = before;
        } else {
            if (before->mState == State::Finished)
                prompt = IsPromotion(task) ? &task : before;
            else
                prompt = &task;
            task.mState = State::Finished;
            TATools::SendBonusRewardsComplete(task.mTaskConfig->id, task.mTaskConfig->userTaskType);
            finished = true;
        }
    }
    // The task that a new book advanced is not queued, because ShowNewBookTask shows it
    // separately.
    if (prompt && prompt->mTaskConfig->id != mLastUpdateNewBookTaskId) {
        auto progress = MakeShared<BookTaskProgress>();
        progress->taskId = prompt->mTaskConfig->id;
        progress->type = ETaskPromptType::BonusRewards;
        progress->taskContent = GetTaskDesc(prompt);
        progress->progress = prompt->mCurProgress;
        progress->taskNeed = prompt->mTaskConfig->taskNum;
        tasks.bookTaskProgressList.push_back(progress);
    }
    if (finished) RefreshFloat();
}

bool BonusRewardLogic::GetIsHaveRedPoint() const {
    // The dot has two independent causes: the day's first-show flag that ParseInfo sets, or a
    // reward to claim. Neither counts while the feature is closed.
    return IsOpen() &&
           (ISavedPrefs::GetInt(ISavedPrefs::BonusRewardsDayFirstShow, 0, true) == 1 || GetRewardCount() > 0);
}

int BonusRewardLogic::GetRewardCount() const {
    const bool vip = UserData().IsVip();
    int count = 0;
    for (const DataBonusRewardsTask& task : mTaskList)
        if (task.mState == State::Finished || (vip && task.mState == State::ReceivedCommon)) ++count;
    return count;
}

bool BonusRewardLogic::IsHaveFinished() const {
    return std::any_of(mTaskList.begin(), mTaskList.end(),
                       [](const auto& task) { return task.mState == State::Finished; });
}

DataBonusRewardsTask* BonusRewardLogic::GetTaskById(int taskId) {
    // The pointer leads into mTaskList, so it must not be kept across ParseInfo, OverBonusRewards
    // or Clear.
    for (DataBonusRewardsTask& task : mTaskList)
        if (task.mTaskConfig && task.mTaskConfig->id == taskId) return &task;
    return nullptr;
}

std::string BonusRewardLogic::GetTaskDesc(const DataBonusRewardsTask* task) const {
    if (!task || !task->mTaskConfig) return "";
    const ConfigBonusReward& row = *task->mTaskConfig;
    std::string key;
    if (row.taskNum > 1) key = Constant::TASK_TITLE_MUL_TABLE.Get(row.taskType, "");
    // Serves tasks with a goal of 1 and also those whose type has no wording for several. A type
    // in neither table gives an empty text.
    if (key.empty()) key = Constant::TASK_TITLE_SINGLE_TABLE.Get(row.taskType, "");
    return key.empty() ? "" : Text(key, row.taskNum);
}

void BonusRewardLogic::Clear() {
    mTaskList.clear();
    mDelayTime = 0;
    // With the stamp at 0, the next list counts as the first one again in ParseInfo.
    mLastUpdateTime = 0;
    mLastUpdateNewBookTaskId = 0;
}

void BonusRewardLogic::ShowNewBookTask() {
    const DataBonusRewardsTask* task = GetTaskById(mLastUpdateNewBookTaskId);
    // Forgotten before the checks, so the prompt is tried once even when the task is gone or there
    // is no UI.
    mLastUpdateNewBookTaskId = 0;
    if (!task || !UI::Get()) return;
    UI::Get()->GetWindow<UIBookTaskProgressPromptWindow>()->ShowWindow(ETaskPromptType::BonusRewards, GetTaskDesc(task),
                                                                       task->mCurProgress, task->mTaskConfig->taskNum);
}

void BonusRewardLogic::RefreshFloat() {
    LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::BonusRewards);
}

void BonusRewardLogic::RefreshEndingFloat() {
    if (!UI::Get()) return;
    if (const auto ending = UI::Get()->FindWindow<UIBookEndingWindow>(); ending && ending->IsVisible())
        ending->RefreshBonusRewardFloatShow();
}

} // namespace Zandrel

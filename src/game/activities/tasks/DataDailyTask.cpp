/*
 * Keeps two dictionaries keyed by the task id as text, one for progress and one for claimed steps,
 * and answers questions about them with the targets in the config table. Reports enter through
 * UpdateProgress and granted claims through ClaimReward. The queries build on each other:
 * IsClaimable joins IsComplete and IsFinish, and IsFinish compares GetProgress with the target of
 * a step.
 */
#include "game/activities/tasks/DataDailyTask.h"

#include "game/activities/TaskLogic.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigDailyTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

constexpr int LoginEveryDayType = int(ETaskType::LoginEveryDay);
constexpr int ChapterOneDayType = int(ETaskType::ChapterOneDay);

/// A task of the day that asks for chapters read in one day counts today's. The hub's rule for them, a best day ever,
/// is the achievements': a task of the day that took it would be paid every day after one good day.
bool CountsToday(const List<int>& types) {
    return !types.empty() && types[0] == ChapterOneDayType;
}

const TaskLogic& Hub() {
    return *LogicMgr::Get()->m_TaskLogic;
}

Shared<ConfigDailyTask> Row(int taskId) {
    return Config::Get()->daily_task->GetDailyTask(taskId);
}

} // namespace

void DataDailyTask::ParseInfo(const std::string& dailyTask) {
    const auto record = Json::Read<DailyTask>(dailyTask);
    // A dictionary that the record lacks leaves the present one as it is.
    if (record.p) m_dicProgress = *record.p;
    if (record.s) m_dicStep = *record.s;
    // Dividing by 1000 turns milliseconds into the seconds kept here.
    m_iUpdateTime = Numbers::Narrow(record.t / 1000);
}

void DataDailyTask::UpdateProgress(int taskKey, int num, const List<int>& parameters) {
    for (const Shared<ConfigDailyTask>& row : Config::Get()->daily_task->GetDailyTaskList(taskKey, parameters)) {
        const std::string id = Concat(row->taskId);
        const int max = row->GetMaxProgress();
        int* progress = m_dicProgress.Find(id);
        // A row that has already reached its last target takes no more reports.
        if (progress && Hub().IsTaskFinish(row->GetTaskTypes(), max, *progress, true)) continue;
        int& stored = progress ? *progress : m_dicProgress.Set(id, 0);
        // The sum is made in 64 bits so that it cannot overflow before the cap: 3 stored plus 4
        // reported with a maximum of 5 stores 5.
        stored = int(std::min<int64_t>(int64_t(stored) + num, max));
    }
}

void DataDailyTask::ClaimReward(int taskId, int step) {
    m_dicStep.Set(Concat(taskId), step);
    // The step is stored even if the table has no such row; the row is needed just to recognise a
    // login task, whose claim also stamps the login reward date.
    const auto row = Row(taskId);
    if (row && !row->GetTaskTypes().empty() &&
        Hub().GetTaskKey(row->GetTaskTypes()[0], true) == int(ETaskKey::LoginEveryDayKey))
        UserData().m_iLoginRewardDate = UtilTime::GetServerTime();
}

int DataDailyTask::GetProgress(int taskId) const {
    int progress = m_dicProgress.Get(Concat(taskId), 0);
    const auto row = Row(taskId);
    if (!row) return progress;
    const List<int>& types = row->GetTaskTypes();
    if (CountsToday(types)) return UserData().GetDailyChapter()->c;
    if (!types.empty() && types[0] == LoginEveryDayType) {
        // Stored progress is set aside for login tasks: with 2 steps claimed the value is 2, or 3
        // once the next one is due.
        progress = GetStep(taskId);
        if (!IsComplete(taskId) && Hub().IsTaskFinish(types, row->GetCondition(progress), progress, true)) ++progress;
    }
    return Hub().GetProgress(types, progress, true);
}

int DataDailyTask::GetStep(int taskId) const {
    // The number of claimed steps is also the index of the next one: no entry means index 0, and
    // after 2 claims index 2 is next.
    return m_dicStep.Get(Concat(taskId), 0);
}

bool DataDailyTask::IsFinish(int taskId, int step) const {
    const auto row = Row(taskId);
    if (row && CountsToday(row->GetTaskTypes())) return GetProgress(taskId) >= row->GetCondition(step);
    return row && Hub().IsTaskFinish(row->GetTaskTypes(), row->GetCondition(step), GetProgress(taskId), true);
}

bool DataDailyTask::IsComplete(int taskId) const {
    const auto row = Row(taskId);
    // An id without a row is not complete, and IsFinish is false for it too, so it is never
    // claimable.
    return row && GetStep(taskId) >= row->GetMaxStep();
}

bool DataDailyTask::IsClaimable(int taskId) const {
    // Testing completeness first keeps a fully claimed row from being asked for the target of a
    // step past its last.
    return !IsComplete(taskId) && IsFinish(taskId, GetStep(taskId));
}

bool DataDailyTask::HasClaimableRewards() const {
    for (const auto& row : Config::Get()->daily_task->values())
        if (IsClaimable(row->taskId)) return true;
    return false;
}

void DataDailyTask::ClearData() {
    m_dicProgress.clear();
    m_dicStep.clear();
    m_iUpdateTime = UtilTime::GetServerTime();
}

} // namespace Zandrel

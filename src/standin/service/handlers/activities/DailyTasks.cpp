#include "standin/service/handlers/activities/DailyTasks.h"

#include "game/net/records/events/TaskRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/ads/AdWatches.h"
#include "standin/service/handlers/profile/ProfileRules.h"

namespace Zandrel::Service::DailyTasks {
namespace {

/// The videos that raise a reward, as the client announces them.
constexpr auto VideoSource = "DailyTask";

struct TaskRow {
    int taskId = 0;
    List<int> types;
    List<int> targets;
    List<std::string> rewards;
    int video = 0;

    int Target(int index) const { return targets.empty() ? 0 : targets[std::min(index, targets.Count() - 1)]; }
    int LastTarget() const { return Target(targets.Count() - 1); }
    std::string Reward(int index) const { return rewards.empty() ? "" : rewards[std::min(index, rewards.Count() - 1)]; }
};

List<int> Numbers(const std::string& text) {
    List<int> numbers;
    for (const std::string& piece : Strings::SplitNonEmpty(text, ','))
        numbers.push_back(Engine::Numbers::ParseInt(piece).value_or(0));
    return numbers;
}

List<TaskRow> Table(const Call& call) {
    List<TaskRow> rows;
    for (const Row& row : ReadTable(call.world.tablesFolder, "daily_task"))
        rows.push_back({.taskId = Engine::Numbers::ParseInt(row.Get("taskid")).value_or(0),
                        .types = Numbers(row.Get("tasktype")),
                        .targets = Numbers(row.Get("condition")),
                        .rewards = Strings::SplitNonEmpty(row.Get("reward"), ';'),
                        .video = Engine::Numbers::ParseInt(row.Get("video")).value_or(0)});
    return rows;
}

int TypeOf(const TaskRow& row) {
    return row.types.empty() ? 0 : row.types[0];
}

int ZoneHours(const Call& call) {
    return call.world.rules.zoneHours.Get(call.account.regCountry);
}

/// The start of the player's day, in Unix seconds.
int DayStart(const Call& call) {
    const int64_t local = int64_t{call.now} + int64_t{ZoneHours(call)} * HourSeconds;
    return Engine::Numbers::Narrow(call.now - local % DaySeconds);
}

/// The record of today; yesterday's counts are gone.
DailyTaskDay& Today(Call& call) {
    DailyTaskDay& day = call.account.activities.dailyTask;
    const int today = call.world.rules.DayOf(call.now, call.account.regCountry);
    if (day.day != today) day = {.day = today};
    return day;
}

/// The longest day of a device's clock, on which it was put back an hour.
constexpr int LongestDeviceDay = DaySeconds + HourSeconds;

/// Whether a chapter completed `since` seconds into the device's day falls into a period task's hours.
bool InPeriod(const TaskRow& row, int64_t since) {
    if (row.types.size() < 3) return false;
    const int from = row.types[1] * HourSeconds;
    const int to = row.types[2] * HourSeconds;
    if (row.types[1] < row.types[2]) return from <= since && since < to;
    return since >= from || since < to;
}

/// The count that decides a step: the login task's is claimed steps plus one while a claim is due.
int Progress(Call& call, const TaskRow& row) {
    DailyTaskDay& day = Today(call);
    const std::string id = Concat(row.taskId);
    switch (TypeOf(row)) {
        case LoginEveryDay: {
            const int claimed = day.s.Get(id, 0);
            const int last = call.account.loginRewardDate;
            const bool due = last < DayStart(call) ||
                             int64_t{last} + int64_t{row.types.size() > 1 ? row.types[1] : 0} * HourSeconds < call.now;
            return claimed + (due ? 1 : 0);
        }
        case ChapterTotal: return call.account.CompleteChapterCount;
        // Today's chapters: a best day ever would pay the task every day after one good day.
        case ChapterOneDay: {
            const Shared<DailyChapter>& chapters = call.account.dailyChapter;
            return chapters && call.DaysSince(Engine::Numbers::Narrow(chapters->t / 1000)) == 0 ? chapters->c : 0;
        }
        case ClaimAchievement:
            return row.types.size() > 1 ? call.account.profile.achievements.s.Get(Concat(row.types[1]), 0) : 0;
        default: return day.p.Get(id, 0);
    }
}

void AddTo(DailyTaskDay& day, const TaskRow& row, int amount) {
    int& progress = day.p.GetOrAdd(Concat(row.taskId));
    progress = Engine::Numbers::Narrow(std::min<int64_t>(int64_t{progress} + amount, row.LastTarget()));
}

GetDailyTaskRewardRes Claim(Call& call, const GetDailyTaskRewardReq& request) {
    const List<TaskRow> table = Table(call);
    const auto row = table.Find([&](const TaskRow& entry) { return entry.taskId == request.taskId; });
    if (row.taskId == 0) throw Refusal("There is no such daily task.");
    DailyTaskDay& day = Today(call);
    const std::string id = Concat(row.taskId);
    const int claimed = day.s.Get(id, 0);
    if (request.step != claimed + 1 || request.step > row.targets.Count())
        throw Refusal("This reward has been claimed already.");
    if (Progress(call, row) < row.Target(claimed)) throw Refusal("This task is not done yet.");
    const std::string reward = row.Reward(claimed);
    if (reward.empty()) throw Refusal("This task has no reward.");
    // A VIP takes the reward twice; a watched video raises it once more, as the client shows it.
    int times = call.account.IsVip(call.now) ? 2 : 1;
    if (request.video == 1) {
        if (row.video != 1) throw Refusal("This task has no video reward.");
        AdWatches::Claim(call, VideoSource);
        AddExperience(call, EExpKind::Video, 1);
        ++times;
    }
    std::string granted = Wallet::Grant(call, reward);
    for (int i = 1; i < times; ++i) granted = Concat(granted, '|', Wallet::Grant(call, reward));
    day.s.Set(id, request.step);
    if (TypeOf(row) == LoginEveryDay) call.account.loginRewardDate = call.now;
    Count(call, DailyTask, 1);
    return {.awardStr = granted};
}

const bool s_registeredDailyTasks = Handler::Register({{HttpMsgId::GET_DAILY_TASK_REWARD, Claim}});

} // namespace

void Count(Call& call, ECounted type, int amount) {
    DailyTaskDay& day = Today(call);
    for (const TaskRow& row : Table(call))
        if (TypeOf(row) == type && type != ChapterPeriod) AddTo(day, row, amount);
}

void CountChapter(Call& call, int clientTime, int clientZeroTime) {
    Count(call, Chapter, 1);
    // The client counts a period by the hours of its device, whose clock and midnight the request tells; a request
    // without them is counted by the hours of the player's country.
    int64_t since = int64_t{clientTime} - clientZeroTime;
    if (clientZeroTime <= 0 || since < 0 || since >= LongestDeviceDay) since = call.now - DayStart(call);
    DailyTaskDay& day = Today(call);
    for (const TaskRow& row : Table(call))
        if (TypeOf(row) == ChapterPeriod && InPeriod(row, since)) AddTo(day, row, 1);
}

std::string Record(Call& call) {
    const DailyTaskDay& day = Today(call);
    return Json::Write(Zandrel::DailyTask{.p = day.p, .s = day.s, .t = int64_t{DayStart(call)} * 1000});
}

} // namespace Zandrel::Service::DailyTasks

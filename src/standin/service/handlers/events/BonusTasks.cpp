// The day's bonus tasks (373, 374). The list lives in the account's `hideTask` as the client reads it; it starts
// again at the player's reset time of day, in UTC. Progress is the service's own count of what it answers.

#include "game/net/records/events/TaskRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"

namespace Zandrel::Service::Events {
namespace {

// Keeps a player's bonus tasks as one JSON text: `ut` is the reset the list belongs to, `l` the
// task ids, `p` the progress by id and `r` the marks of claimed rewards. Counting and claiming
// both start from `Current`, which clears progress and marks once a newer reset has passed, then
// change the parsed copy and write it back whole. Targets and rewards are not stored with the
// player but looked up in the table `bonus_rewards`. `CountBonusTask` is the way in for other
// handlers and feeds the time-limited challenge as well.
struct TaskList {
    int ut = 0;
    List<int> l;
    Dict<std::string, int> p;
    List<std::string> r;
    FIELDS(TaskList, ut, l, p, r)
};

// The values of a claim's `rewardSource`: 0 takes the normal reward, 2 takes both at once, and 1
// takes the VIP part after the normal one.
constexpr int NormalReward = 0;
constexpr int VipPart = 1;
constexpr int BothRewards = 2;

int Int(const Row& row, std::string_view column) {
    return Engine::Numbers::ParseInt(row.Get(std::string(column))).value_or(0);
}

/// A damaged list counts as none.
TaskList ReadList(const Call& call) {
    if (call.account.hideTask.empty()) return {};
    try {
        return Json::Read<TaskList>(call.account.hideTask);
    } catch (const JsonError&) {
        return {};
    }
}

/// The latest reset at or before now.
int LastReset(const Call& call) {
    const List<std::string> parts = Strings::Split(call.account.hideTaskResetTime, ":");
    const auto part = [&](int index) {
        return index < parts.Count() ? Engine::Numbers::ParseInt(parts[index]).value_or(0) : 0;
    };
    // Seconds from midnight: "05:30:00" gives 5 * 3600 + 30 * 60 = 19800. Missing or unreadable
    // parts count as 0, so an empty setting means midnight.
    const int at = part(0) * HourSeconds + part(1) * 60 + part(2);
    int reset = call.now - call.now % DaySeconds + at;
    // If today's reset is still ahead, yesterday's holds: with a reset at 05:00, a call at 03:00
    // belongs to the list that began 22 hours before.
    if (reset > call.now) reset -= DaySeconds;
    return reset;
}

Row TaskRow(const Call& call, int id) {
    const List<Row> rows = ReadTable(call.world.tablesFolder, "bonus_rewards");
    return rows.Find([&](const Row& row) { return Int(row, "id") == id; });
}

/// The list of the player's day: a list from before the last reset starts again with its tasks.
TaskList Current(Call& call) {
    TaskList list = ReadList(call);
    const int reset = LastReset(call);
    // Only the task ids survive the restart. An empty or damaged text reads as `ut` 0, so it is
    // replaced by a list without tasks.
    if (list.ut < reset) {
        list = {.ut = reset, .l = list.l};
        call.account.hideTask = Json::Write(list);
    }
    return list;
}

ResHeadDef Claim(Call& call, const BonusRewardsGetRewardReq& request) {
    if (call.account.enabledHideTask != 1) throw Refusal("Bonus rewards are not open to your account.");
    TaskList list = Current(call);
    if (!list.l.Contains(request.id)) throw Refusal("There is no such task.");
    const Row row = TaskRow(call, request.id);
    if (row.empty()) throw Refusal("There is no such task.");
    const std::string id = Concat(request.id);
    // Both marks share the list `r`: task 7 leaves "7" for the normal reward and "v_7" for the VIP
    // part.
    const std::string vipId = Concat("v_", request.id);
    if (list.p.Get(id, 0) < Int(row, "tasknum")) throw Refusal("This task is not done yet.");
    const bool vip = call.account.IsVip(call.now);
    const bool normalClaimed = list.r.Contains(id);
    const bool vipClaimed = list.r.Contains(vipId);
    switch (request.rewardSource) {
        case NormalReward:
            if (normalClaimed) throw Refusal("This reward has been claimed already.");
            Wallet::Grant(call, row.Get("reward"));
            list.r.push_back(id);
            break;
        case BothRewards:
            if (!vip) throw Refusal("This reward is for VIP members.");
            if (normalClaimed || vipClaimed) throw Refusal("This reward has been claimed already.");
            Wallet::Grant(call, row.Get("reward"));
            Wallet::Grant(call, row.Get("vipreward"));
            list.r.push_back(id);
            list.r.push_back(vipId);
            break;
        // The VIP part alone needs the normal reward claimed first. A player who took that one
        // before becoming a member can thus still collect the rest until the next reset.
        case VipPart:
            if (!vip) throw Refusal("This reward is for VIP members.");
            if (!normalClaimed || vipClaimed) throw Refusal("This reward cannot be claimed now.");
            Wallet::Grant(call, row.Get("vipreward"));
            list.r.push_back(vipId);
            break;
        default: throw Refusal("There is no such reward.");
    }
    call.account.hideTask = Json::Write(list);
    return {};
}

RefreshBonusRewardsRes Refresh(Call& call, const ReqHeadDef&) {
    if (call.account.enabledHideTask != 1) throw Refusal("Bonus rewards are not open to your account.");
    // A tester's refresh starts the list of the day again at any time; everyone else's only past the reset.
    if (call.account.tester)
        call.account.hideTask = Json::Write(TaskList{.ut = LastReset(call), .l = ReadList(call).l});
    // The returned copy is not needed, because the answer sends `hideTask` itself. After a
    // tester's restart `ut` equals the last reset, so this changes nothing.
    Current(call);
    return {.task = call.account.hideTask};
}

const bool s_registeredBonusTasks =
    Handler::Register({{HttpMsgId::HIDE_TASK_GET_REWARD, Claim}, {HttpMsgId::REFRESH_HIDE_TASK, Refresh}});

} // namespace

void CountBonusTask(Call& call, EBonusTask type, int amount) {
    // Comes before the checks below, so the challenge also counts for accounts without bonus
    // tasks.
    CountChallenge(call, int(type), amount);
    if (call.account.enabledHideTask != 1 || amount <= 0) return;
    TaskList list = Current(call);
    bool changed = false;
    for (const int id : list.l) {
        const Row row = TaskRow(call, id);
        if (Int(row, "tasktype") != type) continue;
        int& progress = list.p.GetOrAdd(Concat(id));
        const int target = Int(row, "tasknum");
        if (progress >= target) continue;
        // Added in 64 bits so that a large amount cannot overflow, then capped: progress 8 plus 5
        // with a target of 10 stores 10.
        progress = int(std::min<int64_t>(int64_t{progress} + amount, target));
        changed = true;
    }
    if (changed) call.account.hideTask = Json::Write(list);
}

} // namespace Zandrel::Service::Events

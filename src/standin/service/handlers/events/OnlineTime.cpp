// The online-time rewards (369, 370). The player's state is the user information's `accumulateTimeTask`,
// {"accTime": seconds, "reward": "1,2"}: the seconds taken so far and the claimed steps of the table
// `accumulate_time_task`. Both messages are refused with 130 once the activity is off for the player or its
// `accumulateTimeConf` hours from registration are over. The client reports its own count of seconds; the service
// takes no more of them than it has heard the account online since it last took any: the time between two of its
// requests (the game's heartbeat among them), where they are close enough that the game ran between them.

#include "game/net/records/events/CounterRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"

namespace Zandrel::Service::Events {
namespace {

struct OnlineState {
    int accTime = 0;
    std::string reward;
    FIELDS(OnlineState, accTime, reward)
};

/// A damaged state counts as none.
OnlineState ReadState(const Call& call) {
    if (call.account.accumulateTimeTask.empty()) return {};
    try {
        return Json::Read<OnlineState>(call.account.accumulateTimeTask);
    } catch (const JsonError&) {
        return {};
    }
}

/// The game speaks at least every five minutes while it runs (its heartbeat, and more often on the push channel); a
/// longer silence is time away.
constexpr int LongestSilence = 6 * 60;

bool IsOpen(const Account& account, int now) {
    return account.enableAccumulateTimeTask != 0 &&
           int64_t{now} < int64_t{account.regDate} + int64_t{account.accumulateTimeConf} * HourSeconds;
}

void RequireOpen(const Call& call) {
    if (!IsOpen(call.account, call.now)) throw Refusal("This event has closed.", HttpResultCode::ACTIVITY_CLOSED);
}

/// Takes the reported seconds, as far as the account was heard online; the rest of what was heard goes with them,
/// as the game starts its own count again.
void Take(Call& call, OnlineState& state, int reported) {
    int& untaken = call.account.events.onlineUntaken;
    state.accTime = Numbers::Narrow(
        std::min<int64_t>(int64_t{state.accTime} + std::clamp(reported, 0, untaken), std::numeric_limits<int>::max()));
    untaken = 0;
}

AccumOnlineTimeGetRewardRes ClaimStep(Call& call, const AccumOnlineTimeGetRewardReq& request) {
    RequireOpen(call);
    const List<Row> rows = ReadTable(call.world.tablesFolder, "accumulate_time_task");
    const Row row =
        rows.Find([&](const Row& cells) { return Numbers::ParseInt(cells.Get("id")).value_or(0) == request.rewardId; });
    if (row.Get("id").empty()) throw Refusal("There is no such step.");
    OnlineState state = ReadState(call);
    List<std::string> claimed = Strings::SplitNonEmpty(state.reward, ',');
    if (claimed.Contains(Format("{}", request.rewardId))) throw Refusal("This reward has been claimed already.");
    Take(call, state, request.lastTime);
    if (state.accTime < Numbers::ParseInt(row.Get("condition")).value_or(0) * 60)
        throw Refusal("You have not played long enough for this reward yet.");
    claimed.push_back(Format("{}", request.rewardId));
    state.reward = Strings::Join(claimed, ",");
    call.account.accumulateTimeTask = Json::Write(state);
    Wallet::Grant(call, row.Get("reward"));
    return {};
}

AccumOnlineTimeSyncTimeRes SyncTime(Call& call, const AccumOnlineTimeSyncTimeReq& request) {
    RequireOpen(call);
    OnlineState state = ReadState(call);
    Take(call, state, request.time);
    call.account.accumulateTimeTask = Json::Write(state);
    return {};
}

const bool s_registeredOnlineTime =
    Handler::Register({{HttpMsgId::ACC_TIME_GET_REWARD, ClaimStep}, {HttpMsgId::SYNC_ACTIVITY_ACC_TIME, SyncTime}});

} // namespace

bool HearOnline(Account& account, int now) {
    if (!IsOpen(account, now)) return false;
    EventState& events = account.events;
    const int64_t gap = int64_t{now} - events.onlineHeard;
    if (gap == 0) return false;
    if (events.onlineHeard != 0 && gap > 0 && gap <= LongestSilence)
        events.onlineUntaken =
            Numbers::Narrow(std::min<int64_t>(events.onlineUntaken + gap, std::numeric_limits<int>::max()));
    events.onlineHeard = now;
    return true;
}

} // namespace Zandrel::Service::Events

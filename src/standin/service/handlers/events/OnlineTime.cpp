// The online-time rewards (369, 370). The player's state is the user information's `accumulateTimeTask`,
// {"accTime": seconds, "reward": "1,2"}: the seconds taken so far and the claimed steps of the table
// `accumulate_time_task`. Both messages are refused with 130 once the activity is off for the player or its
// `accumulateTimeConf` hours from registration are over. The client reports its own count of seconds; the service
// takes no more of them than have passed since it last took any.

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

void RequireOpen(const Call& call) {
    const Account& account = call.account;
    if (account.enableAccumulateTimeTask == 0 || call.now >= account.regDate + account.accumulateTimeConf * HourSeconds)
        throw Refusal("This event has closed.", HttpResultCode::ACTIVITY_CLOSED);
}

/// Takes the reported seconds, as far as they can have been played.
void Take(Call& call, OnlineState& state, int reported) {
    const int since = call.now - std::max(call.account.events.onlineAck, call.account.regDate);
    state.accTime += std::clamp(reported, 0, std::max(0, since));
    call.account.events.onlineAck = call.now;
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
} // namespace Zandrel::Service::Events

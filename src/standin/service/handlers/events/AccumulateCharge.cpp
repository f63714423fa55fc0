// The accumulated charges (371 by amount, 372 by days). Their tiers are the activity's extend configuration in the
// account's `activityConfigList`, {"configList":[{"id","level","reward"}],"enableLoginDay"}; the player's record keeps
// the progress, the highest tier claimed and, by days, the last purchase counted. A verified purchase counts while
// the activity runs and is offered to the player: its price in US cents by amount, one a UTC day by days. A claim
// pays every reached tier above the last claimed.

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/ChargeRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/events/PlayerShares.h"

namespace Zandrel::Service::Events {
namespace {

constexpr int ByAmount = 27, ByDays = 28;

AccumulateConfig ConfigOf(const Call& call, int actiId) {
    for (const DataCustomExtendConfig& config : call.account.activityConfigList)
        if (config.actiId == actiId) return ReadShare<AccumulateConfig>(config.extendConfig);
    return {};
}

DataAccumulateChargeInfo StateOf(Call& call, const DataCustomActivity& activity) {
    DataAccumulateChargeInfo state = ReadShare<DataAccumulateChargeInfo>(RecordOf(call, activity.actiId).extendInfo);
    state.config = ConfigOf(call, activity.actiId);
    return state;
}

void Keep(Call& call, const DataCustomActivity& activity, DataAccumulateChargeInfo state) {
    state.config = {};
    RecordOf(call, activity.actiId).extendInfo = Json::Write(state);
}

/// Offered: the player has logged in on enough days and a tier is left.
bool Offered(const Call& call, const DataAccumulateChargeInfo& state) {
    return state.config.enableLoginDay < call.account.loginDays && !state.HasAllReward();
}

std::string Claim(Call& call, int type) {
    const DataCustomActivity& activity = Require(call, type, false);
    DataAccumulateChargeInfo state = StateOf(call, activity);
    const std::string reward = state.GetReward();
    if (reward.empty()) throw Refusal("There is no reward to claim yet.");
    Wallet::Grant(call, reward);
    Keep(call, activity, state);
    return reward;
}

AccumulateChargeNumGetRewardRes ClaimByAmount(Call& call, const AccumulateChargeNumGetRewardReq&) {
    Claim(call, ByAmount);
    return {};
}

AccumulateChargeDayGetRewardRes ClaimByDays(Call& call, const AccumulateChargeDayGetRewardReq&) {
    Claim(call, ByDays);
    return {};
}

const bool s_registeredAccumulateCharge = Handler::Register(
    {{HttpMsgId::ACC_CHARGE_NUM_GET_REWARD, ClaimByAmount}, {HttpMsgId::ACC_CHARGE_DAY_GET_REWARD, ClaimByDays}});

} // namespace

void CountCharge(Call& call, int payUsd) {
    if (payUsd <= 0) return;
    if (const DataCustomActivity* activity = RunningOf(call, ByAmount)) {
        DataAccumulateChargeInfo state = StateOf(call, *activity);
        if (Offered(call, state)) {
            state.AddProgress(payUsd);
            Keep(call, *activity, state);
        }
    }
    if (const DataCustomActivity* activity = RunningOf(call, ByDays)) {
        DataAccumulateChargeInfo state = StateOf(call, *activity);
        if (Offered(call, state) && (state.updateTime == 0 || call.now / DaySeconds > state.updateTime / DaySeconds)) {
            state.UpdateTime(call.now);
            state.AddProgress(1);
            Keep(call, *activity, state);
        }
    }
}

} // namespace Zandrel::Service::Events

// The rebate on spending (278, 279). The activity's `param` holds the tiers, "type/condition/reward/extraCondtion/
// extraReward" apart by ";", numbered 1, 2, ... within each type in that order; an extra reward of "0" is none. A
// `resetType` of 1 starts the player's state again each UTC day. The player's record keeps the amount spent by
// type and the claimed orders; spending counts while the activity runs, as the service charges it: diamonds,
// reading tickets, and R coins whatever they buy (the shop, clothes, heads and frames, the lucky wheel).

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/RebateRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/events/PlayerShares.h"

namespace Zandrel::Service::Events {
namespace {

constexpr int RebateType = 9;
constexpr int DailyReset = 1;
constexpr int NeedsVip = 1, NeedsPassUpgrade = 2, NeedsDiamondCard = 3;

struct RebateState {
    /// The UTC day the state belongs to, for a daily edition.
    int day = 0;
    Dict<std::string, int> progress;
    Dict<std::string, List<int>> base;
    Dict<std::string, List<int>> extra;
    FIELDS(RebateState, day, progress, base, extra)
};

List<DataCcReward> TiersOf(const DataCustomActivity& activity) {
    List<DataCcReward> tiers;
    Dict<int, int> orders;
    for (const std::string& text : Strings::SplitNonEmpty(activity.param, ';')) {
        const List<std::string> cells = Strings::Split(text, '/');
        if (cells.Count() < 3) continue;
        const auto number = [&](int i) { return cells.HasIndex(i) ? Numbers::ParseInt(cells[i]).value_or(0) : 0; };
        DataCcReward tier{.type = number(0), .condition = number(1), .rewardStr = cells[2]};
        tier.order = ++orders.GetOrAdd(tier.type);
        tier.extraCondtion = number(3);
        if (cells.HasIndex(4) && !cells[4].empty()) tier.extraRewardStr = cells[4];
        tiers.push_back(tier);
    }
    return tiers;
}

/// The player's state, started afresh on a new day of a daily edition.
RebateState StateOf(Call& call, const DataCustomActivity& activity) {
    RebateState state = ReadShare<RebateState>(RecordOf(call, activity.actiId).extendInfo);
    const int today = call.now / DaySeconds;
    if (activity.resetType == DailyReset && state.day != today) state = {.day = today};
    return state;
}

void Keep(Call& call, const DataCustomActivity& activity, const RebateState& state) {
    RecordOf(call, activity.actiId).extendInfo = Json::Write(state);
}

bool Holds(Call& call, int extraCondtion) {
    const Account& account = call.account;
    switch (extraCondtion) {
        case NeedsVip: return account.IsVip(call.now);
        case NeedsPassUpgrade: return HasPassUpgrade(call);
        case NeedsDiamondCard: return call.now < account.diamondCardOver;
        default: return false;
    }
}

bool Claimed(const Dict<std::string, List<int>>& claimed, int type, int order) {
    const List<int>* orders = claimed.Find(Format("{}", type));
    return orders && orders->Contains(order);
}

CcGetInfoResDef TellRebate(Call& call, const CcGetInfoReqDef&) {
    const DataCustomActivity& activity = Require(call, RebateType);
    const RebateState state = StateOf(call, activity);
    return {.rewardList = TiersOf(activity),
            .resetReward = activity.resetType == DailyReset ? 1 : 0,
            .progress = Json::Write(state.progress),
            .getedReward = Json::Write(state.base),
            .getedExtraReward = Json::Write(state.extra)};
}

CcGetRewardResDef ClaimTier(Call& call, const CcGetRewardReqDef& request) {
    const DataCustomActivity& activity = Require(call, RebateType, false);
    const List<DataCcReward> tiers = TiersOf(activity);
    const int index =
        tiers.FindIndex([&](const DataCcReward& t) { return t.type == request.type && t.order == request.order; });
    if (index < 0) throw Refusal("There is no such reward.");
    const DataCcReward& tier = tiers[index];
    RebateState state = StateOf(call, activity);
    if (state.progress.Get(Format("{}", tier.type), 0) < tier.condition)
        throw Refusal("You have not spent enough for this reward yet.");
    CcGetRewardResDef reply;
    const std::string key = Format("{}", tier.type);
    if (!Claimed(state.base, tier.type, tier.order)) {
        reply.baseReward = Wallet::Grant(call, tier.rewardStr);
        state.base.GetOrAdd(key).push_back(tier.order);
    }
    if (tier.extraRewardStr != "0" && !Claimed(state.extra, tier.type, tier.order) && Holds(call, tier.extraCondtion)) {
        reply.extraReward = Wallet::Grant(call, tier.extraRewardStr);
        state.extra.GetOrAdd(key).push_back(tier.order);
    }
    if (reply.baseReward.empty() && reply.extraReward.empty()) throw Refusal("This reward has been claimed already.");
    Keep(call, activity, state);
    return reply;
}

const bool s_registeredRebate =
    Handler::Register({{HttpMsgId::CC_GET_INFO, TellRebate}, {HttpMsgId::CC_GET_REWARD, ClaimTier}});

} // namespace

void CountRebate(Call& call, int type, int amount) {
    const DataCustomActivity* activity = RunningOf(call, RebateType);
    if (!activity || amount <= 0) return;
    RebateState state = StateOf(call, *activity);
    state.progress.GetOrAdd(Format("{}", type)) += amount;
    Keep(call, *activity, state);
}

} // namespace Zandrel::Service::Events

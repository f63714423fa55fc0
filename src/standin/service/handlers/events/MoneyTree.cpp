// The money tree (207, 197, 198): a ladder of draws, "cost,max,vipMax" a level, apart by "|", in the activity's
// `param`. A draw takes its price (not counted as spending), draws what it gives and keeps it in the player's record
// until it is collected; collecting pays it, and the VIP part to a VIP, and moves to the next level. Scripts steer
// the next draw with `events.treeDraws=[get,vip]`.

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/playerdata/EventData.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/PlayerShares.h"

namespace Zandrel::Service {
namespace {

constexpr int MoneyTreeType = 6;
constexpr int NoDraw = -1;

struct Level {
    int cost = NoDraw, max = 0, vipMax = 0;
};

Level LevelOf(const DataCustomActivity& activity, int level) {
    const List<std::string> levels = Strings::SplitNonEmpty(activity.param, '|');
    if (level < 0 || level >= levels.Count()) return {};
    const List<std::string> parts = Strings::Split(levels[level], ',');
    const auto number = [&](int i) { return parts.HasIndex(i) ? Numbers::ParseInt(parts[i]).value_or(0) : 0; };
    return {number(0), number(1), number(2)};
}

/// The player's state, its prices those of its level. A record that does not read starts afresh.
DataMoneyTree StateOf(Call& call, const DataCustomActivity& activity) {
    DataMoneyTree tree = Events::ReadShare<DataMoneyTree>(Events::RecordOf(call, activity.actiId).extendInfo);
    const Level level = LevelOf(activity, tree.level);
    tree.cost = level.cost;
    tree.max = level.max;
    tree.vipMax = level.vipMax;
    return tree;
}

void Keep(Call& call, const DataCustomActivity& activity, const DataMoneyTree& tree) {
    Events::RecordOf(call, activity.actiId).extendInfo = Json::Write(tree);
}

/// From 0 up to `span`, the same for the same request.
int Roll(const Call& call, int span) {
    if (span <= 0) return 0;
    uint64_t seed = (uint64_t(uint32_t(call.account.userId)) << 32) ^ uint32_t(call.now) ^ 0x6d6f6e6579ull;
    seed ^= seed >> 31;
    seed *= 0xbf58476d1ce4e5b9ull;
    seed ^= seed >> 29;
    return int(seed % uint64_t(span + 1));
}

ActivityMoneyTreeInitRes TellTree(Call& call, const ActivityMoneyTreeInitReq&) {
    const DataCustomActivity& activity = Events::Require(call, MoneyTreeType, false);
    const DataMoneyTree tree = StateOf(call, activity);
    return {.costDiamond = tree.cost, .maxDiamond = tree.max, .maxVipDiamond = tree.vipMax};
}

ActivityMoneyTreePrizesRes Draw(Call& call, const ActivityMoneyTreePrizesReq& request) {
    const DataCustomActivity& activity = Events::Require(call, MoneyTreeType);
    DataMoneyTree tree = StateOf(call, activity);
    if (tree.cost == NoDraw) throw Refusal("The tree has no draw left.");
    if (request.price != tree.cost) throw Refusal("The price has changed. Please try again.");
    if (tree.get != 0) throw Refusal("Collect the last draw first.");
    if (call.account.diamond < tree.cost) throw Refusal("You don't have enough diamonds.");
    call.account.diamond -= tree.cost;
    List<int>& steered = call.account.events.treeDraws;
    if (steered.Count() >= 2) {
        tree.get = std::clamp(steered[0], 1, std::max(1, tree.max));
        tree.vip = std::clamp(steered[1], 0, tree.vipMax);
        steered.RemoveAt(0);
        steered.RemoveAt(0);
    } else {
        const int floor = std::min(tree.cost, tree.max);
        tree.get = std::max(1, floor + Roll(call, tree.max - floor));
        tree.vip = Roll(call, tree.vipMax);
    }
    Keep(call, activity, tree);
    return {.getDiamond = tree.get, .vipGetDiamond = tree.vip};
}

ActivityMoneyTreeGetAwardRes Collect(Call& call, const ActivityMoneyTreeGetAwardReq&) {
    const DataCustomActivity& activity = Events::Require(call, MoneyTreeType, false);
    DataMoneyTree tree = StateOf(call, activity);
    if (tree.get == 0) throw Refusal("There is no draw to collect.");
    const int vip = call.account.IsVip(call.now) ? tree.vip : 0;
    Wallet::Grant(call, Concat(Wallet::Diamond, ",", int64_t(tree.get) + vip));
    ActivityMoneyTreeGetAwardRes reply{.addDiamond = tree.get + vip, .addVipDiamond = vip};
    tree.get = tree.vip = 0;
    ++tree.level;
    const Level next = LevelOf(activity, tree.level);
    tree.cost = next.cost;
    tree.max = next.max;
    tree.vipMax = next.vipMax;
    Keep(call, activity, tree);
    reply.costDiamond = next.cost;
    reply.maxDiamond = next.max;
    reply.vipMax = next.vipMax;
    return reply;
}

const bool s_registeredMoneyTree = Handler::Register({{HttpMsgId::ACTIVITY_MONEY_TREE_INIT, TellTree},
                                                      {HttpMsgId::ACTIVITY_MONEY_TREE_PRIZES, Draw},
                                                      {HttpMsgId::ACTIVITY_MONEY_TREE_GET_AWARD, Collect}});

} // namespace
} // namespace Zandrel::Service

// The collect-puzzle event (290 to 293, and the pieces that story choices drop). The groups are the activity's
// `param`, "id;award;need;exchanges;extra|...#..." with `need` as "piece,count|..." and `extra` as
// "identity,count|..." or "0"; without one the moon puzzle's three groups stand. The player's pieces, exchanges and
// claimed identities are their record's `extendInfo`. Every third story choice while the event runs drops a piece:
// scripts steer the next ones with `events.puzzleDrops=[piece,...]`. After the end, while the event still shows, the
// small and middle groups recycle their pieces at the `recycle` of table puzzle_prop.

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/PuzzleRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/events/PlayerShares.h"
#include "standin/service/state/Account.h"

namespace Zandrel::Service::Events {
namespace {

// Runs a piece-collecting event on one JSON share per player and activity. Story choices drop
// pieces, wild cards are traded for wanted ones, complete sets are exchanged for awards while the
// event runs, and leftovers of the smaller sets are recycled afterwards. Every change follows the
// same path: `Load` gives a copy of the share, the method checks and alters it, and `Keep` writes
// it back, without which the change is lost. The groups are parsed from the activity again
// whenever they are needed, so a changed `param` applies at once to players who have already
// begun.
constexpr int PuzzleType = 14;
constexpr int WildCard = 51;
constexpr int DropEvery = 3;
enum EExchange { Exchange = 1, Recycle = 2 };
// These codes appear in the first number of a group's `extra` pairs and in the `type` of a request
// for more exchanges.
enum EIdentity { VipPass = 1, ReadingReward = 2, DiamondCard = 3 };
// Counts the kinds of pieces a group needs, not their quantity. Of the built-in groups, with 2, 4
// and 6 kinds, only the third reaches it and cannot be recycled.
constexpr int LargeGroup = 6;

// The first group reads: id 1, award "3,50", one each of pieces 701 and 702, two exchanges, and
// one more for each of the identities 1 and 3.
constexpr std::string_view MoonPuzzle =
    "1;3,50;701,1|702,1;2;1,1|3,1"
    "#2;1,30;703,1|704,1|705,1|706,1;1;1,1|2,1|3,1"
    "#3;1,200;701,1|702,1|703,1|704,1|705,1|706,1;1;0";

/// The player's share, as their record keeps it.
struct PuzzleShare {
    // Pieces held, by piece id as text. Wild cards are kept here too, under "51".
    Dict<std::string, int> icons;
    // Exchanges made, by group id. What is left is worked out in `Remaining`, so a changed limit
    // needs no update here.
    Dict<std::string, int> exchangeCount;
    // Identities whose extra exchanges were claimed, by group id. Only the identity is noted; its
    // count stays in the activity's `param`.
    Dict<std::string, List<int>> extraTimesState;
    // Story choices counted during this activity, whether or not they dropped a piece.
    int choices = 0;
    FIELDS(PuzzleShare, icons, exchangeCount, extraTimesState, choices)
};

// Turns "701,1|702,1" into {701, 1} and {702, 1}. An entry without a comma is left out, so a lone
// "0" gives no pairs, and an unreadable number becomes 0.
List<std::pair<int, int>> Pairs(std::string_view text) {
    List<std::pair<int, int>> pairs;
    for (const std::string& entry : Strings::SplitNonEmpty(text, '|')) {
        const List<std::string> parts = Strings::Split(entry, ',');
        if (parts.Count() < 2) continue;
        pairs.push_back({Numbers::ParseInt(parts[0]).value_or(0), Numbers::ParseInt(parts[1]).value_or(0)});
    }
    return pairs;
}

List<DataExchangePuzzle> GroupsOf(const DataCustomActivity& activity) {
    List<DataExchangePuzzle> groups;
    const std::string_view text = activity.param.empty() ? MoonPuzzle : std::string_view(activity.param);
    for (const std::string& entry : Strings::SplitNonEmpty(text, '#')) {
        const List<std::string> parts = Strings::Split(entry, ';');
        if (parts.Count() < 5) continue;
        groups.push_back({.id = Numbers::ParseInt(parts[0]).value_or(0),
                          .awardStr = parts[1],
                          .need = parts[2],
                          .exchangeLimit = Numbers::ParseInt(parts[3]).value_or(0),
                          .extraTimes = parts[4]});
    }
    return groups;
}

// The reference points into the caller's list, which must outlive its use.
const DataExchangePuzzle& GroupOf(const List<DataExchangePuzzle>& groups, int id) {
    for (const DataExchangePuzzle& group : groups)
        if (group.id == id) return group;
    throw Refusal("There is no such set.");
}

PuzzleShare Load(Call& call, const DataCustomActivity& activity) {
    return ReadShare<PuzzleShare>(RecordOf(call, activity.actiId).extendInfo);
}

void Keep(Call& call, const DataCustomActivity& activity, const PuzzleShare& share) {
    RecordOf(call, activity.actiId).extendInfo = Json::Write(share);
}

// Creates a missing entry, so use it on a share that is about to change; plain checks read with
// `Get` instead.
int& Owned(PuzzleShare& share, int piece) {
    return share.icons.GetOrAdd(Concat(piece));
}

// The limit plus the counts of claimed identities, less the exchanges made. For the built-in group
// 1 with identity 1 claimed and one exchange made, that is 2 + 1 - 1 = 2. A limit lowered during
// the event can bring this below zero, so callers test for `<= 0`.
int Remaining(const PuzzleShare& share, const DataExchangePuzzle& group) {
    int64_t remain = group.exchangeLimit;
    if (const List<int>* claimed = share.extraTimesState.Find(Concat(group.id)))
        for (const auto& [who, count] : group.extraTimes == "0" ? List<std::pair<int, int>>() : Pairs(group.extraTimes))
            if (claimed->Contains(who)) remain += count;
    return Numbers::Narrow(remain - share.exchangeCount.Get(Concat(group.id), 0));
}

// Asked only when the extra exchanges are claimed. They remain after the identity lapses, because
// `Remaining` looks at the claim alone.
bool Holds(Call& call, int identity) {
    const Account& account = call.account;
    switch (identity) {
        case VipPass: return account.IsVip(call.now);
        case ReadingReward: return HasPassUpgrade(call);
        case DiamondCard: return call.now < account.diamondCardOver;
        default: return false;
    }
}

CollectPuzzleGetInfoResDef Tell(Call& call, const CollectPuzzleGetInfoReqDef&) {
    const DataCustomActivity& activity = Require(call, PuzzleType);
    const PuzzleShare share = Load(call, activity);
    return {.exchangeConfigList = GroupsOf(activity),
            .icons = Json::Write(share.icons),
            .exchangeCount = Json::Write(share.exchangeCount),
            .extraTimesState = Json::Write(share.extraTimesState)};
}

std::string ExchangeSet(Call& call, const DataCustomActivity& activity, const DataExchangePuzzle& group) {
    PuzzleShare share = Load(call, activity);
    if (Remaining(share, group) <= 0) throw Refusal("^text_collect_noChances");
    const List<std::pair<int, int>> need = Pairs(group.need);
    // A wild card does not fill a gap here: it must first be turned into the missing piece by
    // `TradeWildCard`.
    for (const auto& [piece, count] : need)
        if (share.icons.Get(Concat(piece), 0) < count) throw Refusal("This set is not complete.");
    for (const auto& [piece, count] : need) Owned(share, piece) -= count;
    int& made = share.exchangeCount.GetOrAdd(Concat(group.id));
    ++made;
    // Stored before the grant, because writing this copy afterwards would overwrite anything the
    // grant itself put into the same record.
    Keep(call, activity, share);
    return Wallet::Grant(call, group.awardStr);
}

std::string RecycleSet(Call& call, const DataCustomActivity& activity, const DataExchangePuzzle& group) {
    if (Pairs(group.need).Count() >= LargeGroup) throw Refusal("^text_collect_event_over");
    PuzzleShare share = Load(call, activity);
    const List<Row> table = ReadTable(call.world.tablesFolder, "puzzle_prop");
    int prop = 0;
    int64_t total = 0;
    // Everything held of each piece is recycled, not just the number a set needs. `prop` is
    // replaced by each piece while `total` sums them all, so the pieces of one group must recycle
    // into the same item.
    for (const auto& [piece, count] : Pairs(group.need)) {
        const int* owned = share.icons.Find(Concat(piece));
        if (!owned || *owned <= 0) continue;
        for (const Row& row : table) {
            if (Numbers::ParseInt(row.Get("propid")).value_or(0) != piece) continue;
            const List<std::pair<int, int>> recycle = Pairs(row.Get("recycle"));
            if (recycle.empty()) break;
            prop = recycle[0].first;
            // With a `recycle` of "3,2" and four pieces held, this adds 2 * 4 = 8 of item 3.
            total += int64_t(recycle[0].second) * *owned;
            break;
        }
        Owned(share, piece) = 0;
    }
    // The counts were cleared only in the copy, so this refusal leaves the player's pieces as they
    // were.
    if (prop == 0 || total <= 0) throw Refusal("There is nothing to recycle.");
    Keep(call, activity, share);
    return Wallet::Grant(call, Concat(prop, ",", Numbers::Narrow(total)));
}

CollectPuzzleExchangeResDef ExchangeOrRecycle(Call& call, const CollectPuzzleExchangeReqDef& request) {
    if (request.type == Exchange) {
        const DataCustomActivity& activity = Require(call, PuzzleType);
        // The temporary list from `GroupsOf` lives until `ExchangeSet` has returned, which keeps
        // the reference from `GroupOf` valid. Taking that reference in a statement of its own
        // would need a named list.
        return {.award = ExchangeSet(call, activity, GroupOf(GroupsOf(activity), request.exchangeId))};
    }
    if (request.type != Recycle) throw Refusal("There is no such exchange.");
    // While an event of this type runs, recycling is refused, even if an earlier one still shows.
    if (RunningOf(call, PuzzleType)) throw Refusal("Sets are recycled once the event has ended.");
    const DataCustomActivity& activity = Require(call, PuzzleType, false);
    return {.award = RecycleSet(call, activity, GroupOf(GroupsOf(activity), request.exchangeId))};
}

CollectPuzzleGetMoreChanceResDef ClaimChances(Call& call, const CollectPuzzleGetMoreChanceReqDef& request) {
    const DataCustomActivity& activity = Require(call, PuzzleType);
    const List<DataExchangePuzzle> groups = GroupsOf(activity);
    const DataExchangePuzzle& group = GroupOf(groups, request.exchangeId);
    const bool listed = group.extraTimes != "0" && Pairs(group.extraTimes).Any([&](const std::pair<int, int>& extra) {
        return extra.first == request.type;
    });
    if (!listed) throw Refusal("This set gives that identity no exchanges.");
    if (!Holds(call, request.type)) throw Refusal("You do not hold this identity.");
    PuzzleShare share = Load(call, activity);
    List<int>& claimed = share.extraTimesState.GetOrAdd(Concat(group.id));
    if (claimed.Contains(request.type)) throw Refusal("These exchanges have been claimed already.");
    // `claimed` refers into `share`, so this is what `Keep` stores. No number is added anywhere:
    // `Remaining` finds the identity here and adds its count.
    claimed.push_back(request.type);
    Keep(call, activity, share);
    return {};
}

CollectPuzzleExchangeWildResDef TradeWildCard(Call& call, const CollectPuzzleExchangeWildReqDef& request) {
    const DataCustomActivity& activity = Require(call, PuzzleType);
    // The wanted piece must be needed by at least one group, which keeps ids unknown to the event
    // out of the share.
    const bool known = GroupsOf(activity).Any([&](const DataExchangePuzzle& group) {
        return Pairs(group.need).Any([&](const std::pair<int, int>& need) { return need.first == request.wantId; });
    });
    if (!known || request.wantId == WildCard) throw Refusal("There is no such piece.");
    PuzzleShare share = Load(call, activity);
    if (share.icons.Get(Concat(WildCard), 0) <= 0) throw Refusal("You have no wild card.");
    --Owned(share, WildCard);
    ++Owned(share, request.wantId);
    Keep(call, activity, share);
    return {};
}

const bool s_registeredCollectPuzzle =
    Handler::Register({{HttpMsgId::COLLECT_ICONS_GET_INFO, Tell},
                       {HttpMsgId::COLLECT_ICONS_EXCHANGE, ExchangeOrRecycle},
                       {HttpMsgId::COLLECT_ICONS_GET_EXTRA_TIMES, ClaimChances},
                       {HttpMsgId::COLLECT_ICONS_UNIVERSAL_EXCHANGE, TradeWildCard}});

} // namespace

// Returns the dropped piece for the caller to show, or 0 if this choice gave none.
int DropPuzzle(Call& call) {
    const DataCustomActivity* activity = RunningOf(call, PuzzleType);
    if (!activity) return 0;
    PuzzleShare share = Load(call, *activity);
    ++share.choices;
    int piece = 0;
    // The counter has already been raised, so the third, sixth and ninth choices drop a piece.
    if (share.choices % DropEvery == 0) {
        List<int>& steered = call.account.events.puzzleDrops;
        if (!steered.empty()) {
            piece = steered[0];
            steered.RemoveAt(0);
        } else {
            List<int> pieces;
            for (const DataExchangePuzzle& group : GroupsOf(*activity))
                for (const auto& [id, count] : Pairs(group.need))
                    if (!pieces.Contains(id)) pieces.push_back(id);
            const uint64_t seed =
                (uint64_t(uint32_t(call.account.userId)) * 0x9E3779B97F4A7C15ull) ^ uint32_t(share.choices);
            if (!pieces.empty()) piece = pieces[int((seed >> 17) % uint64_t(pieces.Count()))];
        }
        // A steered 0 uses up its place in the list and drops nothing.
        if (piece > 0) ++Owned(share, piece);
    }
    // Needed on choices without a drop too, or the counter would never reach the next one.
    Keep(call, *activity, share);
    return piece;
}

// The id can be handed to `AddWildCards` later to name this run; 0 means that none is running.
int RunningPuzzle(const Call& call) {
    const DataCustomActivity* activity = RunningOf(call, PuzzleType);
    return activity ? activity->actiId : 0;
}

bool AddWildCards(Call& call, int puzzleId, int count) {
    const DataCustomActivity* activity = puzzleId != 0 ? ListedOf(call, puzzleId) : PaidOf(call, PuzzleType);
    // A listed id may belong to another kind of activity, whose record would be overwritten with a
    // puzzle share without the type check. False means only that no puzzle was found; a count of
    // zero or less succeeds and stores nothing.
    if (!activity || activity->actiType != PuzzleType) return false;
    if (count <= 0) return true;
    PuzzleShare share = Load(call, *activity);
    Owned(share, WildCard) += count;
    Keep(call, *activity, share);
    return true;
}

} // namespace Zandrel::Service::Events

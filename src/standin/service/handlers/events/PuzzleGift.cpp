// The puzzle gift (281 and the purchase of award type 10): packs "payId;reward#..." in the activity's `param`. The
// first 281 of an event run draws the pack to start from, kept in the player's record; each purchase pays the pack as
// its order noted it (its wild cards into the collect-puzzle event that ran then) and offers the next until every
// pack is bought. Scripts steer the draw with `events.puzzlePack=[index from 0]`.

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/playerdata/EventData.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/events/PlayerShares.h"
#include "standin/service/handlers/shop/OrderNotes.h"

namespace Zandrel::Service::Events {
namespace {

constexpr int GiftType = 10;
constexpr int WildCard = 51;
/// The order's notes of the pack's reward, of the collect-puzzle event its wild cards go into, and of the packs of the
/// run bought before it.
constexpr std::string_view RewardNote = "packReward", PuzzleNote = "packPuzzle", PlaceNote = "packPlace";

struct Pack {
    int payId = 0;
    std::string reward;
};

List<Pack> PacksOf(const DataCustomActivity& activity) {
    List<Pack> packs;
    for (const std::string& entry : Strings::SplitNonEmpty(activity.param, '#')) {
        const List<std::string> parts = Strings::Split(entry, ';');
        if (parts.Count() < 2) continue;
        packs.push_back({Numbers::ParseInt(parts[0]).value_or(0), parts[1]});
    }
    return packs;
}

int IndexOf(const List<Pack>& packs, int payId) {
    for (int i = 0; i < packs.Count(); ++i)
        if (packs[i].payId == payId) return i;
    return -1;
}

bool HoldsWildCards(const std::string& reward) {
    return Strings::SplitNonEmpty(reward, '|').Any([](const std::string& entry) {
        return Numbers::ParseInt(Strings::Split(entry, ',')[0]).value_or(0) == WildCard;
    });
}

void Keep(Call& call, const DataCustomActivity& activity, const DataPuzzleGift& gift) {
    RecordOf(call, activity.actiId).extendInfo = Json::Write(gift);
}

PuzzleGiftRandomResDef Draw(Call& call, const PuzzleGiftRandomReqDef&) {
    const DataCustomActivity& activity = Require(call, GiftType);
    const List<Pack> packs = PacksOf(activity);
    if (packs.empty()) throw Refusal("^text_activity_finish");
    DataPuzzleGift gift = ReadShare<DataPuzzleGift>(RecordOf(call, activity.actiId).extendInfo);
    if (gift.giftGet == 1) throw Refusal("Every pack of this gift has been bought.");
    if (gift.payId == 0) {
        List<int>& steered = call.account.events.puzzlePack;
        int index = 0;
        if (!steered.empty()) {
            index = std::clamp(steered[0], 0, packs.Count() - 1);
            steered.RemoveAt(0);
        } else {
            const uint64_t seed =
                (uint64_t(uint32_t(call.account.userId)) * 0x9E3779B97F4A7C15ull) ^ uint32_t(activity.actiId);
            index = int((seed >> 17) % uint64_t(packs.Count()));
        }
        gift = {.payId = packs[index].payId, .reward = packs[index].reward, .giftNum = packs.Count()};
        Keep(call, activity, gift);
    }
    return {.reward = gift.reward, .payId = gift.payId};
}

const bool s_registeredPuzzleGift = Handler::Register({{HttpMsgId::PUZZLE_GIFT_RANDOM, Draw}});

} // namespace

void TakePuzzleGiftOrder(Call& call, int payId, Json& extend) {
    const DataCustomActivity* activity = RunningOf(call, GiftType);
    if (!activity) throw Refusal("^text_activity_finish", NotForSale);
    const DataPuzzleGift gift = ReadShare<DataPuzzleGift>(RecordOf(call, activity->actiId).extendInfo);
    if (gift.giftGet == 1) throw Refusal("Every pack of this gift has been bought.", NotForSale);
    if (gift.payId != payId || IndexOf(PacksOf(*activity), payId) < 0)
        throw Refusal("This pack is not the one the gift offers now.", NotForSale);
    // Its wild cards go into the running puzzle, and none would have anywhere to go.
    const int puzzle = RunningPuzzle(call);
    if (HoldsWildCards(gift.reward) && puzzle == 0)
        throw Refusal("The puzzle that this pack's wild cards are for has ended.", NotForSale);
    // The pack pays what it offered, into this puzzle, whatever the operator changes before its receipt comes.
    OrderNotes::Write(extend, RunNote, activity->actiId);
    OrderNotes::Write(extend, RewardNote, gift.reward);
    OrderNotes::Write(extend, PlaceNote, gift.buyTimes);
    if (HoldsWildCards(gift.reward)) OrderNotes::Write(extend, PuzzleNote, puzzle);
}

bool PayPuzzleGift(Call& call, int payId, Json& extend) {
    int run = OrderNotes::Number(extend, RunNote).value_or(0);
    std::string reward = OrderNotes::Text(extend, RewardNote).value_or("");
    if (run == 0) {
        // Ordered before orders kept their notes: the pack as the run that a purchase paid now is for lists it.
        const DataCustomActivity* activity = PaidOf(call, GiftType);
        if (!activity) return false;
        const List<Pack> packs = PacksOf(*activity);
        const int index = IndexOf(packs, payId);
        if (index < 0) return false;
        run = activity->actiId;
        reward = packs[index].reward;
    }
    if (reward.empty()) return false;
    DataPuzzleGift gift = ReadShare<DataPuzzleGift>(RecordOf(call, run).extendInfo);
    const DataCustomActivity* listed = ListedOf(call, run);
    const List<Pack> packs = listed ? PacksOf(*listed) : List<Pack>();
    const int index = IndexOf(packs, payId);
    // Each pack of a run is sold once: the receipt that pays it first takes it, and an order of it that another order
    // has paid meanwhile pays nothing and stays open for the store to refund. An order made before orders noted their
    // place is for the pack that the gift offers while the run lists it: one that the run no longer lists stays offered
    // once bought, so such an order cannot be told from one that has paid.
    const std::optional<int> place = OrderNotes::Number(extend, PlaceNote);
    if (gift.giftGet == 1 || (place ? gift.buyTimes != *place : gift.payId != payId || index < 0))
        throw Refusal("This pack has been bought already.", ReceiptRefused);
    List<std::string> paid;
    for (const std::string& entry : Strings::SplitNonEmpty(reward, '|')) {
        const List<std::string> parts = Strings::Split(entry, ',');
        if (parts.Count() >= 2 && Numbers::ParseInt(parts[0]).value_or(0) == WildCard) {
            if (!AddWildCards(call, OrderNotes::Number(extend, PuzzleNote).value_or(0),
                              Numbers::ParseInt(parts[1]).value_or(0)))
                return false;
            paid.push_back(entry);
        } else {
            paid.push_back(Wallet::Grant(call, entry));
        }
    }
    // The next pack is offered where the run still lists this one; otherwise the offer stands as it is, though this
    // pack is taken.
    ++gift.buyTimes;
    if (index >= 0) {
        gift.giftNum = packs.Count();
        const Pack& next = packs[(index + 1) % packs.Count()];
        gift.payId = next.payId;
        gift.reward = next.reward;
        gift.giftGet = gift.buyTimes >= gift.giftNum ? 1 : 0;
    }
    RecordOf(call, run).extendInfo = Json::Write(gift);
    extend.AsObject().Set("reward", Strings::Join(paid, "|"));
    extend.AsObject().Set("diamondCouponPropId", "");
    extend.AsObject().Set("afterBuy", Json::From(gift));
    return true;
}

} // namespace Zandrel::Service::Events

// The flip cards (308, 309, 310): nine prizes, "prop,count" apart by "|" in the activity's `param`, dealt to the
// player's cards in an order seeded by the player. Chances are the config's `freeTimes`, one more once at
// `readTask` chapters and once at `diamondTask` diamonds spent. Turned prizes are paid by the gift's purchase, and
// after it by 310. The player's share is their record's `extendInfo`, as the client reads it. Scripts steer the next
// card with `events.flipNext=[prize index from 0,...]`.

#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/events/PlayerShares.h"
#include "standin/service/handlers/shop/OrderNotes.h"

namespace Zandrel::Service::Events {
namespace {

constexpr int FlipType = 18;
constexpr int Cards = 9;
constexpr int ReadingTask = 0, SpendingTask = 1;

FlipCardConfig ConfigOf(const Call& call, int actiId) {
    for (const DataCustomExtendConfig& config : call.account.activityConfigList) {
        if (config.actiId != actiId || config.extendConfig.empty()) continue;
        try {
            return Json::Read<FlipCardConfig>(config.extendConfig);
        } catch (const JsonError&) {
            return {};
        }
    }
    return {};
}

/// The player's cards as lists, with the prizes' order; made on first use with the config's chances.
struct Cards9 {
    List<std::string> rewards = List<std::string>(Cards);
    List<int> got = List<int>(Cards, 0);
    List<int> tasks = List<int>(2, 0);
    int chances = 0;
    int dealt = 0;
};

List<std::string> Texts(const std::string& text) {
    List<std::string> out;
    if (text.empty()) return out;
    const std::optional<Json> array = Json::TryParse(text);
    if (!array || !array->IsArray()) return out;
    for (const Json& item : array->AsArray())
        out.push_back(item.IsString() ? item.AsString() : item.IsNumber() ? Concat(item.AsInt()) : "");
    return out;
}

std::string ArrayOf(const List<std::string>& items) {
    Json array = Json::Array();
    for (const std::string& item : items) array.AsArray().push_back(Json(item));
    return array.Dump();
}

DataFlipCard Load(Call& call, int actiId, Cards9& cards) {
    DataUserCustomActivity& record = RecordOf(call, actiId);
    DataFlipCard data = ReadShare<DataFlipCard>(record.extendInfo);
    if (record.extendInfo.empty()) data.t = ConfigOf(call, actiId).freeTimes;
    const List<std::string> rewards = Texts(data.r), got = Texts(data.g), tasks = Texts(data.k);
    for (int i = 0; i < Cards; ++i) {
        if (rewards.HasIndex(i)) cards.rewards[i] = rewards[i];
        if (got.HasIndex(i)) cards.got[i] = Numbers::ParseInt(got[i]).value_or(0);
    }
    for (int i = 0; i < 2; ++i)
        if (tasks.HasIndex(i)) cards.tasks[i] = Numbers::ParseInt(tasks[i]).value_or(0);
    cards.chances = data.t;
    cards.dealt = int(std::ranges::count_if(cards.rewards, [](const std::string& r) { return !r.empty(); }));
    return data;
}

void Store(Call& call, int actiId, DataFlipCard data, const Cards9& cards) {
    List<std::string> got, tasks;
    for (const int flag : cards.got) got.push_back(Concat(flag));
    for (const int progress : cards.tasks) tasks.push_back(Concat(progress));
    data.r = ArrayOf(cards.rewards);
    data.g = ArrayOf(got);
    data.k = ArrayOf(tasks);
    data.t = cards.chances;
    data.config = {};
    RecordOf(call, actiId).extendInfo = Json::Write(data);
}

/// The prizes in the player's order: the same player always gets the same deal.
List<std::string> Deal(const Call& call, const DataCustomActivity& activity) {
    List<std::string> prizes = Strings::SplitNonEmpty(activity.param, '|');
    uint64_t seed = uint64_t(uint32_t(call.account.userId)) * 0x9E3779B97F4A7C15ull + uint32_t(activity.actiId);
    for (int i = prizes.Count() - 1; i > 0; --i) {
        seed ^= seed >> 27;
        seed *= 0x94d049bb133111ebull;
        std::swap(prizes[i], prizes[int(seed % uint64_t(i + 1))]);
    }
    return prizes;
}

int GiftIdOf(const DataCustomActivity& activity) {
    return Numbers::ParseInt(activity.extendParam).value_or(0);
}

FlipCardGetInfoRes Tell(Call& call, const FlipCardGetInfoReq&) {
    const DataCustomActivity& activity = Require(call, FlipType);
    Cards9 cards;
    const DataFlipCard data = Load(call, activity.actiId, cards);
    return {.flipRewards = ArrayOf(cards.rewards),
            .freeTimes = cards.chances,
            .giftId = GiftIdOf(activity),
            .gotGift = data.gg};
}

FlipCardRes Turn(Call& call, const FlipCardReq& request) {
    const DataCustomActivity& activity = Require(call, FlipType);
    if (request.index < 0 || request.index >= Cards) throw Refusal("There is no such card.");
    Cards9 cards;
    DataFlipCard data = Load(call, activity.actiId, cards);
    if (cards.chances <= 0) throw Refusal("^text_flip_tips3");
    if (!cards.rewards[request.index].empty()) throw Refusal("This card is turned already.");
    // A steered card names its prize by its place in the event's own list.
    List<int>& steered = call.account.events.flipNext;
    const List<std::string> deal = steered.empty() ? Deal(call, activity) : Strings::SplitNonEmpty(activity.param, '|');
    int prize = cards.dealt;
    if (!steered.empty()) {
        prize = steered[0];
        steered.RemoveAt(0);
    }
    if (!deal.HasIndex(prize)) throw Refusal("This event has no prize left.");
    cards.rewards[request.index] = deal[prize];
    --cards.chances;
    data.gi = GiftIdOf(activity);
    // Once the gift is bought, a turned prize is collected by 310, not by turning.
    Store(call, activity.actiId, data, cards);
    return {.rewardStr = deal[prize]};
}

/// Pays the turned prizes not yet collected; marks them, and gives the reward and the cards' indexes.
std::pair<std::string, std::string> PayTurned(Call& call, Cards9& cards) {
    List<std::string> paid, indexes;
    for (int i = 0; i < Cards; ++i) {
        if (cards.rewards[i].empty() || cards.got[i] == 1) continue;
        paid.push_back(Wallet::Grant(call, cards.rewards[i]));
        indexes.push_back(Concat(i));
        cards.got[i] = 1;
    }
    return {Strings::Join(paid, "|"), Concat("[", Strings::Join(indexes, ","), "]")};
}

FlipCardGetRewardRes Collect(Call& call, const FlipCardGetRewardReq&) {
    const DataCustomActivity& activity = Require(call, FlipType);
    Cards9 cards;
    DataFlipCard data = Load(call, activity.actiId, cards);
    if (data.gg != 1) throw Refusal("The gift has not been bought.");
    const auto [reward, indexes] = PayTurned(call, cards);
    if (reward.empty()) throw Refusal("There is nothing to collect.");
    Store(call, activity.actiId, data, cards);
    return {.rewardStr = reward, .rewardIndexs = indexes};
}

const bool s_registeredFlipCards = Handler::Register(
    {{HttpMsgId::FLIP_CARD_GET_INFO, Tell}, {HttpMsgId::FLIP_CARD, Turn}, {HttpMsgId::FLIP_CARD_GET_REWARD, Collect}});

} // namespace

void CountFlipTask(Call& call, EBonusTask type, int amount) {
    const DataCustomActivity* activity = RunningOf(call, FlipType);
    if (!activity || amount <= 0 || (type != Chapters && type != Diamonds)) return;
    const FlipCardConfig config = ConfigOf(call, activity->actiId);
    const int index = type == Chapters ? ReadingTask : SpendingTask;
    const int target = type == Chapters ? config.readTask : config.diamondTask;
    Cards9 cards;
    DataFlipCard data = Load(call, activity->actiId, cards);
    if (target <= 0 || cards.tasks[index] >= target) return;
    cards.tasks[index] = Numbers::Narrow(int64_t(cards.tasks[index]) + amount);
    if (cards.tasks[index] >= target) ++cards.chances;
    Store(call, activity->actiId, data, cards);
}

void TakeFlipGiftOrder(Call& call, int payId, Json& extend) {
    const DataCustomActivity* activity = RunningOf(call, FlipType);
    if (!activity) throw Refusal("^text_activity_finish", NotForSale);
    if (GiftIdOf(*activity) != payId) throw Refusal("This gift is not the one the event offers.", NotForSale);
    Cards9 cards;
    if (Load(call, activity->actiId, cards).gg == 1) throw Refusal("This gift has been bought already.", NotForSale);
    // The gift pays this run's cards, even where its receipt comes after the next run has begun.
    OrderNotes::Write(extend, RunNote, activity->actiId);
}

bool PayFlipGift(Call& call, Json& extend) {
    int run = OrderNotes::Number(extend, RunNote).value_or(0);
    if (run == 0) {
        // Ordered before orders kept their notes: the run that a purchase paid now is for.
        const DataCustomActivity* activity = PaidOf(call, FlipType);
        if (!activity) return false;
        run = activity->actiId;
    }
    Cards9 cards;
    DataFlipCard data = Load(call, run, cards);
    // The gift is sold once a run: the receipt that pays it first takes it, and the cards turned after are collected
    // free. An order of it that another order has paid meanwhile pays nothing and stays open for the store to refund.
    if (data.gg == 1) throw Refusal("This gift has been bought already.", ReceiptRefused);
    const auto [reward, indexes] = PayTurned(call, cards);
    // It also opens the cards turned later to be collected, which is worth something only while the run goes on. An
    // order that would pay no prize and open nothing is left open instead.
    const DataCustomActivity* listed = ListedOf(call, run);
    const bool opens = listed && listed->startTime <= call.now && call.now <= listed->endTime;
    if (reward.empty() && !opens) return false;
    data.gg = 1;
    Store(call, run, data, cards);
    extend.AsObject().Set("rewardStr", reward);
    extend.AsObject().Set("rewardIndexs", indexes);
    return true;
}

} // namespace Zandrel::Service::Events

#include "standin/service/handlers/shop/GiftOffers.h"

#include <cstdio>
#include <random>

#include "game/net/records/shop/GiftRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/shop/OrderNotes.h"
#include "standin/service/handlers/shop/ShopCatalogue.h"

namespace Zandrel::Service::GiftOffers {
namespace {

using Row = Dict<std::string, std::string>;

constexpr int NotForSale = 103, ReceiptRefused = 125;
enum EAward { LifeBox = 14, GeneralGiftPack = 17 };
/// The order's note of the exclusive gift it was made under.
constexpr std::string_view ExclusiveMark = "exclusiveUt";

int Int(const Row& row, const char* column) {
    return Numbers::ParseInt(row.Get(column)).value_or(0);
}

List<int> NumbersOf(std::string_view text, char separator = ',') {
    List<int> numbers;
    for (const std::string& piece : Strings::SplitNonEmpty(text, separator))
        numbers.push_back(Numbers::ParseInt(Strings::Trim(piece)).value_or(0));
    return numbers;
}

/// Seconds since 1970 of "yyyy-mm-dd[ hh:mm[:ss]]", read as UTC; 0 for another text.
int64_t UtcSeconds(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) < 3) return 0;
    // Days from the civil date, by the proleptic Gregorian calendar.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = int64_t{era} * 146097 + dayOfEra - 719468;
    return days * DaySeconds + hour * 3600 + minute * 60 + second;
}

/// The offers' tables, read once for each content folder.
struct Tables {
    static const Tables& Of(const World& world) {
        static std::mutex mutex;
        static Dict<std::string, std::shared_ptr<Tables>> loaded;
        const std::string folder = Files::Join(Files::FolderOf(world.downloadFolder), "service/tables");
        const std::lock_guard lock(mutex);
        if (const auto* tables = loaded.Find(folder)) return **tables;
        auto tables = std::make_shared<Tables>();
        tables->exclusive = ReadTable(folder, "exclusive_gift");
        tables->lifeGifts = ReadTable(folder, "life_gift_config");
        tables->lifeBoxes = ReadTable(folder, "life_gift_box_config");
        for (const char* name :
             {"general_gift_common", "general_gift_cyclic", "general_gift_once", "general_gift_operate"})
            tables->general.push_back(ReadTable(folder, name));
        return *loaded.Set(folder, tables);
    }

    const Row* Find(const List<Row>& rows, const char* column, int value) const {
        const int index = rows.FindIndex([&](const Row& row) { return Int(row, column) == value; });
        return index < 0 ? nullptr : &rows[index];
    }

    List<Row> exclusive, lifeGifts, lifeBoxes;
    /// Common, cyclic, once and operate.
    List<List<Row>> general;
};

// The exclusive gift

/// The number of the player's exclusive day: days counted from the daily reset, UTC.
int ExclusiveDay(const Account& account, int time) {
    const List<int> parts = NumbersOf(account.exclusiveGiftResetTime, ':');
    const auto part = [&](int i) { return parts.HasIndex(i) ? parts[i] : 0; };
    const int reset = part(0) * 3600 + part(1) * 60 + part(2);
    return (time - reset) / DaySeconds;
}

const bool s_tables = Store::AddTables(
    {"CREATE TABLE IF NOT EXISTS gift_exclusive_bought (userId INTEGER PRIMARY KEY, day INTEGER NOT NULL, gid "
     "INTEGER NOT NULL)"});

/// The day of the last exclusive purchase, and its offer; -1 and 0 without one.
std::pair<int, int> LastBought(Call& call) {
    const auto row = call.world.store.Sql().Run("SELECT day, gid FROM gift_exclusive_bought WHERE userId = ?",
                                                {int64_t{call.account.userId}});
    if (!row) return {-1, 0};
    return {Numbers::ParseInt((*row)[0]).value_or(-1), Numbers::ParseInt((*row)[1]).value_or(0)};
}

int BoughtDay(Call& call) {
    return LastBought(call).first;
}

ExclusiveGiftData CurrentExclusive(const Account& account) {
    if (account.exclusiveGift.empty()) return {};
    try {
        return Json::Read<ExclusiveGiftData>(account.exclusiveGift);
    } catch (const Error&) {
        return {};
    }
}

/// The packages of the exclusive offers, whichever is today's.
bool IsExclusivePackage(const Tables& tables, int giftId) {
    return tables.exclusive.Any([&](const Row& row) { return NumbersOf(row.Get("payid")).Contains(giftId); });
}

void CheckExclusive(Call& call, const Tables& tables, int giftId, Json& extend) {
    const Account& account = call.account;
    const ExclusiveGiftData gift = CurrentExclusive(account);
    const Row* offer = tables.Find(tables.exclusive, "id", gift.gid);
    const int today = ExclusiveDay(account, call.now);
    const bool todays = account.exclusiveGiftEnable == 1 && offer && ExclusiveDay(account, gift.ut) == today &&
                        NumbersOf(offer->Get("payid")).Contains(giftId);
    if (!todays) throw Refusal("This gift is not today's exclusive gift.", NotForSale);
    if (BoughtDay(call) == today) throw Refusal("Today's exclusive gift is bought already.", NotForSale);
    extend.AsObject().Set(ExclusiveMark, Concat(gift.ut));
}

/// The gift bought is over for the day, unless another day's gift has come since the order. A day's gift is sold once:
/// an order of a day whose gift another order has bought is refused and stays open, for the store to refund.
void GrantExclusive(Call& call, const Json& extend) {
    if (const std::optional<std::string> orderedUnder = OrderNotes::Text(extend, ExclusiveMark)) {
        const std::optional<int> time = Numbers::ParseInt(*orderedUnder);
        const bool bought = (time && BoughtDay(call) == ExclusiveDay(call.account, *time)) ||
                            OrderNotes::PaidWith(call, ExclusiveMark, *orderedUnder) > 0;
        if (bought) throw Refusal("This offer is sold once, and another order has paid for it.", ReceiptRefused);
    }
    const ExclusiveGiftData gift = CurrentExclusive(call.account);
    if (!extend.Contains(ExclusiveMark) || extend[ExclusiveMark].AsString() != Concat(gift.ut)) return;
    // The day of the offer the order was made under: a payment that lands past the reset leaves the new day's gift.
    const int64_t day = ExclusiveDay(call.account, gift.ut);
    call.world.store.Sql().Run(
        "INSERT INTO gift_exclusive_bought (userId, day, gid) VALUES (?, ?, ?) ON CONFLICT "
        "(userId) DO UPDATE SET day = ?, gid = ?",
        {int64_t{call.account.userId}, day, int64_t{gift.gid}, day, int64_t{gift.gid}});
    call.account.exclusiveGift.clear();
    call.changed = true;
}

RefreshExclusiveRes RefreshExclusive(Call& call, const ReqHeadDef&) {
    Account& account = call.account;
    const Tables& tables = Tables::Of(call.world);
    if (account.exclusiveGiftEnable != 1 || tables.exclusive.empty()) return {.gift = account.exclusiveGift};
    const int today = ExclusiveDay(account, call.now);
    const ExclusiveGiftData current = CurrentExclusive(account);
    // A tester's refresh brings the next gift at any time; everyone else's only past the reset.
    if (!account.tester) {
        if (BoughtDay(call) == today) return {.gift = ""};
        if (current.gid > 0 && ExclusiveDay(account, current.ut) == today) return {.gift = account.exclusiveGift};
    }
    // The offers in turn, from the one after the last, which may have been bought.
    const int lastId = current.gid > 0 ? current.gid : LastBought(call).second;
    const int last = tables.exclusive.FindIndex([&](const Row& row) { return Int(row, "id") == lastId; });
    const Row& next = tables.exclusive[(last + 1) % tables.exclusive.Count()];
    account.exclusiveGift = Json::Write(ExclusiveGiftData{.gid = Int(next, "id"), .ut = call.now});
    return {.gift = account.exclusiveGift};
}

// The life-cycle gift

using LifePush = LifeGiftData;

LifePush CurrentLife(const Account& account) {
    if (account.lifeGift.empty()) return {};
    try {
        return Json::Read<LifePush>(account.lifeGift);
    } catch (const Error&) {
        return {};
    }
}

/// The box of this top-up in the push, and its limit; null when it is not pushed.
std::pair<std::string, int> PushedBox(const Tables& tables, const LifePush& push, int payId) {
    const Row* gift = tables.Find(tables.lifeGifts, "id", push.id);
    if (!gift) return {};
    const List<int> boxes = NumbersOf(gift->Get("boxid")), limits = NumbersOf(gift->Get("numberofbuy"));
    for (const auto& [key, amount] : push.f) {
        const int boxId = Numbers::ParseInt(key).value_or(0);
        const Row* box = tables.Find(tables.lifeBoxes, "id", boxId);
        if (!box || Int(*box, "payid") != payId) continue;
        const int at = boxes.IndexOf(boxId);
        return {key, limits.HasIndex(at) ? limits[at] : 0};
    }
    return {};
}

/// The order's note of the box it was made for, of that box's float amount then, of the push it was in (by its time),
/// of how many of the box that push sells and of what it pays.
constexpr std::string_view LifeBoxMark = "lifeBox", LifeFloatMark = "lifeFloat", LifePushMark = "lifePush",
                           LifeLimitMark = "lifeLimit", LifeAwardMark = "lifeAward";

/// Refuses a receipt whose order can pay nothing any more; it stays open, for the store to refund.
[[noreturn]] void RefuseReceipt() {
    throw Refusal("This offer has ended.", ReceiptRefused);
}

/// Its base award (its diamonds grown by the reward index, as the client shows them), give-away and float prop,
/// merged.
std::string BoxAward(const Call& call, const Row& box, int floatAmount) {
    List<List<int>> entries;
    const std::string all =
        Concat(ShopCatalogue::Of(call.world).ScaleDiamonds(call.account, box.Get("baseaward"), Int(box, "payid")), "|",
               box.Get("giveaway"), "|", Int(box, "floatproptype"), ",", floatAmount);
    for (const std::string& piece : Strings::SplitNonEmpty(all, '|')) {
        const List<int> entry = NumbersOf(piece);
        if (entry.Count() < 2) continue;
        const int same = entries.FindIndex([&](const List<int>& held) { return held[0] == entry[0]; });
        if (same >= 0)
            entries[same][1] += entry[1];
        else
            entries.push_back(entry);
    }
    std::vector<std::string> pieces;
    for (const List<int>& entry : entries) pieces.push_back(Concat(entry[0], ",", entry[1]));
    return Strings::Join(pieces, "|");
}

void CheckLifeBox(const Call& call, const Tables& tables, int payId, Json& extend) {
    const LifePush push = CurrentLife(call.account);
    const auto [key, limit] = PushedBox(tables, push, payId);
    if (key.empty()) throw Refusal("This box is not on offer to you.", NotForSale);
    if (push.buy.Get(key, 0) >= limit) throw Refusal("This box is sold out.", NotForSale);
    const int floatAmount = push.f.Get(key, 0);
    extend.AsObject().Set(LifeBoxMark, key);
    extend.AsObject().Set(LifeFloatMark, Concat(floatAmount));
    extend.AsObject().Set(LifePushMark, Concat(push.ut));
    extend.AsObject().Set(LifeLimitMark, Concat(limit));
    if (const Row* box = tables.Find(tables.lifeBoxes, "id", Numbers::ParseInt(key).value_or(0)))
        extend.AsObject().Set(LifeAwardMark, BoxAward(call, *box, floatAmount));
}

/// What the order pays: its noted award; for an order made before awards were noted, its box at its noted float, or
/// as pushed now where it noted neither. Empty where no box of the tables is the order's.
std::string OrderedBoxAward(const Call& call, const Tables& tables, int payId, const Json& extend, const LifePush& push,
                            const std::string& pushedKey) {
    if (const std::optional<std::string> award = OrderNotes::Text(extend, LifeAwardMark)) return *award;
    std::optional<int> boxId = OrderNotes::Number(extend, LifeBoxMark);
    if (!boxId && !pushedKey.empty()) boxId = Numbers::ParseInt(pushedKey);
    const Row* box =
        boxId ? tables.Find(tables.lifeBoxes, "id", *boxId) : tables.Find(tables.lifeBoxes, "payid", payId);
    if (!box || Int(*box, "payid") != payId) return "";
    const int pushedFloat = pushedKey.empty() ? 0 : push.f.Get(pushedKey, 0);
    return BoxAward(call, *box, OrderNotes::Number(extend, LifeFloatMark).value_or(pushedFloat));
}

/// The limit of the box in the first life-cycle gift of the table that sells it; none where no gift does.
std::optional<int> TabledLimit(const Tables& tables, const std::string& box) {
    const std::optional<int> boxId = Numbers::ParseInt(box);
    for (const Row& gift : tables.lifeGifts) {
        const List<int> boxes = NumbersOf(gift.Get("boxid")), limits = NumbersOf(gift.Get("numberofbuy"));
        const int at = boxId ? boxes.IndexOf(*boxId) : -1;
        if (at >= 0 && limits.HasIndex(at)) return limits[at];
    }
    return std::nullopt;
}

/// A push sells each box as often as its limit, to the receipts that pay first: an order of a box that other orders
/// of the same push have bought to its limit since is refused and stays open, for the store to refund. The push's
/// record counts its purchases; one gone since, by the orders that paid.
void TakeLifeBox(Call& call, const Tables& tables, const LifePush& push, const std::string& pushedKey, int pushedLimit,
                 const Json& extend) {
    const std::optional<std::string> orderedIn = OrderNotes::Text(extend, LifePushMark);
    const std::optional<std::string> box = OrderNotes::Text(extend, LifeBoxMark);
    if (!orderedIn || !box) return;
    const bool samePush = *orderedIn == Concat(push.ut) && *box == pushedKey;
    std::optional<int> limit = OrderNotes::Number(extend, LifeLimitMark);
    // An order from before the limit was noted, of a push gone since, is held to the box's limit in the gifts' table.
    if (!limit && !samePush) limit = TabledLimit(tables, *box);
    if (!limit && !samePush) return;
    const int taken = std::max(OrderNotes::PaidWith(call, LifePushMark, *orderedIn, LifeBoxMark, *box),
                               samePush ? push.buy.Get(pushedKey, 0) : 0);
    if (taken >= limit.value_or(pushedLimit))
        throw Refusal("This box has been bought as often as its offer sells it.", ReceiptRefused);
}

/// Pays the box as it was ordered, whatever the push became meanwhile. Only the push the order was made in counts the
/// purchase: a new push, even one that offers the same box again, keeps its own boxes for sale.
void GrantLifeBox(Call& call, const Tables& tables, int payId, const Json& extend) {
    LifePush push = CurrentLife(call.account);
    const auto [key, limit] = PushedBox(tables, push, payId);
    const std::string award = OrderedBoxAward(call, tables, payId, extend, push, key);
    if (award.empty()) RefuseReceipt();
    TakeLifeBox(call, tables, push, key, limit, extend);
    Wallet::Grant(call, award);
    const std::optional<int> orderedIn = OrderNotes::Number(extend, LifePushMark);
    if (key.empty() || (orderedIn && *orderedIn != push.ut)) return;
    push.buy.Set(key, push.buy.Get(key, 0) + 1);
    push.buyTime = call.now;
    call.account.lifeGift = Json::Write(push);
}

/// The first gift of the table, its float amounts drawn from each box's range.
LifePush NewPush(const Tables& tables, int now) {
    if (tables.lifeGifts.empty()) return {.ut = now};
    const Row& gift = tables.lifeGifts.front();
    LifePush push{.id = Int(gift, "id"), .ut = now};
    std::mt19937 draw(std::random_device{}());
    for (int boxId : NumbersOf(gift.Get("boxid"))) {
        const Row* box = tables.Find(tables.lifeBoxes, "id", boxId);
        if (!box) continue;
        const List<int> range = NumbersOf(box->Get("floatpropamount"));
        const int low = range.HasIndex(0) ? range[0] : 0, high = range.HasIndex(1) ? range[1] : low;
        push.f.Set(Concat(boxId), std::uniform_int_distribution<int>(low, std::max(low, high))(draw));
    }
    return push;
}

LifeGiftGetInfoRes TellLifeGift(Call& call, const ReqHeadDef&) {
    Account& account = call.account;
    const bool over =
        account.lifeGiftCycleEnable == 1 &&
        int64_t{call.now} >= int64_t{account.lifeGiftStartTime} + int64_t{account.lifeGiftCycleDays} * DaySeconds;
    if (over) {
        account.lifeGift = Json::Write(NewPush(Tables::Of(call.world), call.now));
        account.lifeGiftStartTime = call.now;
    }
    return {.lifeGift = account.lifeGift};
}

// General gifts

/// The player's row of the gift in the first table that has it: the country's rows, else those for "default".
std::optional<std::pair<Row, int>> GeneralRow(const Tables& tables, const Account& account, int giftId, int subId) {
    for (int kind = 0; kind < tables.general.Count(); ++kind) {
        const List<Row>& rows = tables.general[kind];
        const auto ofCountry = [&](const std::string& country) {
            return rows.Filter([&](const Row& row) {
                return row.Get("countries") == "default" ? country == "default"
                                                         : Strings::Split(row.Get("countries"), ',').Contains(country);
            });
        };
        List<Row> mine = ofCountry(account.regCountry);
        if (mine.empty()) mine = ofCountry("default");
        for (const Row& row : mine)
            if (Int(row, "giftid") == giftId && Int(row, "subid") == subId) return std::pair(row, kind);
    }
    return std::nullopt;
}

enum EGeneralKind { Common = 0, Cyclic = 1, Once = 2, Operate = 3 };

/// The limit and end of the row's offer as it stands now.
GeneralGift RecordOf(const Row& row, int kind, int now) {
    GeneralGift gift{.giftId = Int(row, "giftid"), .subId = Int(row, "subid")};
    if (kind != Common) gift.limitTimes = Int(row, "limittimes");
    if (kind == Cyclic) {
        const int64_t start = UtcSeconds(row.Get("starttime"));
        const int64_t cycle = int64_t{Int(row, "cycle")} * DaySeconds;
        const int64_t elapsed = std::max<int64_t>(now - start, 0);
        const int64_t current = cycle > 0 ? start + elapsed - elapsed % cycle : start;
        gift.expireTime = int(current + int64_t{Int(row, "validduration")} * 3600);
    } else if (kind == Operate) {
        const List<std::string> window = Strings::Split(row.Get("validtime"), '|');
        gift.expireTime = window.HasIndex(1) ? int(UtcSeconds(window[1])) : 0;
    }
    return gift;
}

/// Whether the tables offer the row to the player now, as far as its layers and the start of its time go; its end
/// is the record's.
bool IsOfferedByRow(const Row& row, int kind, const Account& account, int now) {
    const std::string layers = row.Get("layers");
    if (layers.empty() || !Strings::Contains(layers, account.layerTag)) return false;
    if (kind == Cyclic) return now >= UtcSeconds(row.Get("starttime"));
    if (kind == Once) return Int(row, "validduration") <= 0;
    if (kind == Operate) {
        const List<std::string> window = Strings::Split(row.Get("validtime"), '|');
        return now >= (window.HasIndex(0) ? UtcSeconds(window[0]) : 0);
    }
    return true;
}

/// A record of a cyclic gift whose cycle is over counts for nothing: the next cycle offers the gift afresh.
bool IsEndedCycle(const Tables& tables, const Account& account, const GeneralGift& gift, int now) {
    if (gift.expireTime == 0 || gift.expireTime >= now) return false;
    const auto row = GeneralRow(tables, account, gift.giftId, gift.subId);
    return row && row->second == Cyclic;
}

void ForgetEndedCycles(Call& call, const Tables& tables) {
    const int removed = call.account.generalGift.RemoveIf(
        [&](const GeneralGift& gift) { return IsEndedCycle(tables, call.account, gift, call.now); });
    if (removed > 0) call.changed = true;
}

std::pair<int, int> GiftOfOrder(const Json& extend) {
    const auto number = [&](const char* key) {
        return extend.IsObject() && extend.Contains(key) ? Numbers::ParseInt(extend[key].AsString()) : std::nullopt;
    };
    const std::optional<int> giftId = number("giftId"), subId = number("subId");
    if (!giftId || !subId) throw Refusal("This order names no general gift.", NotForSale);
    return {*giftId, *subId};
}

/// The general gift order's note of what it pays, the row's reward when it was made, of the gift, of when the offer it
/// was made under ends (0 for one that does not) and of how often that offer sells it (0 for no limit).
constexpr std::string_view GeneralRewardMark = "generalReward", GeneralGiftMark = "generalGift",
                           GeneralEndMark = "generalEnds", GeneralLimitMark = "generalLimit";

void CheckGeneral(const Call& call, const Tables& tables, const PriceRow& price, Json& extend) {
    const auto [giftId, subId] = GiftOfOrder(extend);
    const auto row = GeneralRow(tables, call.account, giftId, subId);
    if (!row || Int(row->first, "payid") != price.id) throw Refusal("This gift is not on offer to you.", NotForSale);
    const List<GeneralGift>& held = call.account.generalGift;
    const int index = held.FindIndex([&](const GeneralGift& gift) { return gift.giftId == giftId; });
    const bool holds = index >= 0 && !IsEndedCycle(tables, call.account, held[index], call.now);
    // A gift the service holds is offered by its record; any other as the player's tables would offer it.
    if (!holds && !IsOfferedByRow(row->first, row->second, call.account, call.now))
        throw Refusal("This gift is not on offer to you.", NotForSale);
    const GeneralGift gift = holds ? held[index] : RecordOf(row->first, row->second, call.now);
    if (gift.expireTime != 0 && gift.expireTime < call.now) throw Refusal("This gift has ended.", NotForSale);
    if (gift.limitTimes > 0 && gift.buyTimes >= gift.limitTimes)
        throw Refusal("This gift has been bought as often as it may be.", NotForSale);
    extend.AsObject().Set(GeneralRewardMark, row->first.Get("reward"));
    extend.AsObject().Set(GeneralGiftMark, Concat(giftId));
    extend.AsObject().Set(GeneralEndMark, Concat(gift.expireTime));
    extend.AsObject().Set(GeneralLimitMark, Concat(gift.limitTimes));
}

/// Counts a purchase of the gift in the player's record of the offer that the order was made under, by when that
/// offer ends; a record of another, as of a cycle begun since, is left for that offer's own purchases.
void CountGeneral(Call& call, const std::optional<std::pair<Row, int>>& row, int giftId,
                  std::optional<int> orderedEnds) {
    List<GeneralGift>& held = call.account.generalGift;
    // A cycle that is over leaves no count behind.
    held.RemoveIf([&](const GeneralGift& gift) { return gift.expireTime != 0 && gift.expireTime < call.now; });
    const int index = held.FindIndex([&](const GeneralGift& gift) { return gift.giftId == giftId; });
    std::optional<GeneralGift> gift = index >= 0 ? std::optional(held[index]) : std::nullopt;
    if (!gift && row) gift = RecordOf(row->first, row->second, call.now);
    if (!gift || (orderedEnds && gift->expireTime != *orderedEnds)) return;
    ++gift->buyTimes;
    if (index >= 0)
        held[index] = *gift;
    else
        held.push_back(*gift);
}

/// An offer sells its gift as often as its limit, to the receipts that pay first: an order of a gift that other orders
/// of the same offer have bought to its limit since is refused and stays open, for the store to refund. The player's
/// record of the offer counts its purchases; one of a cycle over since, by the orders that paid.
void TakeGeneral(Call& call, int giftId, const Json& extend, int limitNow) {
    // An order from before the limit was noted is held to the limit that the gift's row sets now.
    const std::optional<int> limit = OrderNotes::Number(extend, GeneralLimitMark).value_or(limitNow);
    const std::optional<std::string> ends = OrderNotes::Text(extend, GeneralEndMark);
    if (!limit || *limit <= 0 || !ends) return;
    int taken = OrderNotes::PaidWith(call, GeneralGiftMark, Concat(giftId), GeneralEndMark, *ends);
    for (const GeneralGift& gift : call.account.generalGift)
        if (gift.giftId == giftId && Concat(gift.expireTime) == *ends) taken = std::max(taken, gift.buyTimes);
    if (taken >= *limit) throw Refusal("This gift has been bought as often as it may be.", ReceiptRefused);
}

/// Pays the reward the order noted, whatever became of the gift's row since; an order from before rewards were noted
/// pays the row's, and is refused where the row has gone.
void GrantGeneral(Call& call, const Tables& tables, Json& extend) {
    const auto [giftId, subId] = GiftOfOrder(extend);
    const auto row = GeneralRow(tables, call.account, giftId, subId);
    const std::optional<std::string> noted = OrderNotes::Text(extend, GeneralRewardMark);
    if (!row && !noted) RefuseReceipt();
    TakeGeneral(call, giftId, extend, row ? RecordOf(row->first, row->second, call.now).limitTimes : 0);
    const std::string reward = noted ? *noted : row->first.Get("reward");
    CountGeneral(call, row, giftId, OrderNotes::Number(extend, GeneralEndMark));
    Wallet::Grant(call, reward);
    extend.AsObject().Set("reward", reward);
}

UpdateGeneralGiftRes TellGeneralGifts(Call& call, const UpdateGeneralGiftReq&) {
    ForgetEndedCycles(call, Tables::Of(call.world));
    return {.generalGift = call.account.generalGift};
}

const bool s_registeredGiftOffers = Handler::Register({
    {HttpMsgId::UPDATE_GENERAL_GIFT, TellGeneralGifts},
    {HttpMsgId::EXCLUSIVE_GIFT_REFRESH, RefreshExclusive},
    {HttpMsgId::LIFE_GIFT_GET_INFO, TellLifeGift},
});

} // namespace

void CheckOrder(Call& call, const PriceRow& row, Json& extend) {
    // The notes are the service's alone, whatever the client sent under their names.
    for (std::string_view mark : {ExclusiveMark, LifeBoxMark, LifeFloatMark, LifePushMark, LifeLimitMark, LifeAwardMark,
                                  GeneralRewardMark, GeneralGiftMark, GeneralEndMark, GeneralLimitMark})
        extend.AsObject().Remove(std::string(mark));
    const Tables& tables = Tables::Of(call.world);
    if (row.isGift && IsExclusivePackage(tables, row.id)) return CheckExclusive(call, tables, row.id, extend);
    if (row.isGift) return;
    if (row.awardType == LifeBox) return CheckLifeBox(call, tables, row.id, extend);
    if (row.awardType == GeneralGiftPack) return CheckGeneral(call, tables, row, extend);
}

void Grant(Call& call, const PriceRow& row, Json& extend) {
    const Tables& tables = Tables::Of(call.world);
    if (row.isGift && IsExclusivePackage(tables, row.id)) return GrantExclusive(call, extend);
    if (row.isGift) return;
    if (row.awardType == LifeBox) return GrantLifeBox(call, tables, row.id, extend);
    if (row.awardType == GeneralGiftPack) return GrantGeneral(call, tables, extend);
}

void RollGeneral(Call& call) {
    ForgetEndedCycles(call, Tables::Of(call.world));
}

void RollExclusive(Call& call) {
    const std::string before = call.account.exclusiveGift;
    RefreshExclusive(call, {});
    if (call.account.exclusiveGift != before) call.changed = true;
}

} // namespace Zandrel::Service::GiftOffers

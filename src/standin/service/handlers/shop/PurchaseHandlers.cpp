// Store purchases: the order, the store's receipt, the order's state and the subscription. The store signs each
// purchase; a receipt counts only when its signature holds, it names this order and product, and its token has served
// no other order. An order is granted once, in the transaction that accepts its receipt.

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/activities/RechargeBoosts.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/shop/DiamondBank.h"
#include "standin/service/handlers/shop/GiftOffers.h"
#include "standin/service/handlers/shop/Ladder.h"
#include "standin/service/handlers/shop/OrderNotes.h"
#include "standin/service/handlers/shop/PassOffers.h"
#include "standin/service/handlers/shop/ShopCatalogue.h"
#include "standin/service/handlers/shop/gifts/GiftOrders.h"

namespace Zandrel::Service {
namespace {

enum EOrderState { Open = 0, Granted = 1, Refused = 2 };
/// Store types of an order: one-off and subscription, from a phone of either kind.
constexpr int AndroidOneOff = 51, AndroidSubscription = 54, IosOneOff = 14, IosSubscription = 65;
constexpr int NotForSale = 103, ReceiptRefused = 125, OrderClosed = 126;
constexpr int Purchased = 1;
constexpr int VipDays = 30;
constexpr int DiamondCard = 351;
constexpr int RemoveAds = 550;
/// The crown frame, which a VIP bought gives to keep, as the client shows it at once.
constexpr int VipHeadFrame = 301;
/// The day pass for a book, the golden one for any book, and the offer's pass for one book.
constexpr int BookDayPass = 401, UniversalDayPass = 346, DirectionalDayPass = 349;
/// The battle pass's advanced pass, for the season in which it is bought.
constexpr int SeasonPass = 353;
enum EDayPassSource { Bought = 1, BoughtOnOffer = 8 };
enum EUniversalReset { Daily = 1, Weekly = 2 };
constexpr int WeekSeconds = 7 * DaySeconds;
/// 1970-01-01 was a Thursday: Monday came three days later.
constexpr int FirstMonday = 4 * DaySeconds;
constexpr int OrderNumberBytes = 8;
/// An order's notes, in its extend, of the amount that it pays and of the free-choice days that come with its VIP.
constexpr std::string_view AmountNote = "orderedAmount", FreeDaysNote = "freeChoiceDays";
/// An order's notes of what of its amount is sold once: the first-purchase double and bonus that it comes with, and the
/// recharge activity's boost, which entry of which activity's count it is of and that entry's quota.
constexpr std::string_view FirstDoubleNote = "firstDouble", FirstBonusNote = "firstBonus", BoostNote = "boostOf",
                           BoostQuotaNote = "boostQuota";
constexpr int StarStone = 501;
enum EAward {
    Diamonds = 2,
    Vip = 3,
    Tickets = 4,
    BfProp = 6,
    StarStones = 7,
    Bank = 9,
    FlipGift = 12,
    AnniversaryPack = 11,
    PuzzlePack = 10
};

const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS shop_orders (orderNo TEXT PRIMARY KEY, userId INTEGER NOT NULL, itemId INTEGER NOT "
    "NULL, infullType INTEGER NOT NULL, propId INTEGER NOT NULL, expireTime INTEGER NOT NULL, extend TEXT NOT NULL, "
    "state INTEGER NOT NULL, createdAt INTEGER NOT NULL)",
    // What is sold once is counted by the player's paid orders that noted it.
    "CREATE INDEX IF NOT EXISTS shop_orders_by_player ON shop_orders (userId, state)",
    "CREATE TABLE IF NOT EXISTS shop_tokens (token TEXT PRIMARY KEY, orderNo TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS shop_subscriptions (token TEXT PRIMARY KEY, userId INTEGER NOT NULL, "
    "firstOrder TEXT NOT NULL)",
    // The store's own order ids of the subscription's payments, each for one order: a renewal brings a new one.
    "CREATE TABLE IF NOT EXISTS shop_store_orders (storeOrder TEXT PRIMARY KEY, orderNo TEXT NOT NULL)",
});

struct Order {
    std::string number;
    int userId = 0;
    int itemId = 0;
    int propId = 0;
    int expireTime = 0;
    Json extend;
    int state = Open;
};

std::optional<Order> FindOrder(Call& call, std::string_view number) {
    const auto row = call.world.store.Sql().Run(
        "SELECT userId, itemId, propId, expireTime, extend, state FROM shop_orders WHERE orderNo = ?", {number});
    if (!row) return std::nullopt;
    const auto number_ = [&](int i) { return Numbers::ParseInt((*row)[i]).value_or(0); };
    return Order{std::string(number),    number_(0), number_(1), number_(2), number_(3),
                 Json::Parse((*row)[4]), number_(5)};
}

void SetState(Call& call, const Order& order, int state, const Json& extend) {
    call.world.store.Sql().Run("UPDATE shop_orders SET state = ?, extend = ? WHERE orderNo = ?",
                               {int64_t{state}, extend.Dump(), order.number});
    call.changed = true;
}

PriceRow RowOf(Call& call, int id) {
    const std::optional<PriceRow> row = ShopCatalogue::Of(call.world).Find(id);
    if (!row) throw Refusal("This item is not on sale.", NotForSale);
    return *row;
}

const ShopCatalogue& Catalogue(Call& call) {
    return ShopCatalogue::Of(call.world);
}

// Ordering

/// The book a day pass is bought for, by the order's "dayPassBookId"; none for an order that names no such book.
std::optional<int> BookOfPass(const Call& call, const Json& extend) {
    if (!extend.IsObject() || !extend.Contains("dayPassBookId")) return std::nullopt;
    const std::optional<int> id = Numbers::ParseInt(extend["dayPassBookId"].AsString());
    if (!id) return std::nullopt;
    const std::optional<Edition> edition = call.world.catalogue.FindEdition(*id);
    return edition ? std::optional(edition->book.id) : std::nullopt;
}

/// Once a UTC day or once a week from Monday, as the account's reset type says; never for another type.
bool UniversalPassOnSale(const Call& call) {
    const int last = call.account.infullTimeJson.Get(Concat(UniversalDayPass));
    switch (call.account.universalResetType) {
        case Daily: return call.now - call.now % DaySeconds >= last;
        case Weekly: return call.now - (call.now - FirstMonday) % WeekSeconds >= last;
        default: return false;
    }
}

/// The first month's price, where the catalogue offers it at all, to a player who has bought neither it nor the
/// subscription, as the VIP page offers it.
bool FirstMonthOffered(const Call& call) {
    const Dict<std::string, int>& bought = call.account.infullJson;
    return ShopCatalogue::Of(call.world).Parameter("skip_firt_pass", "1") != "1" &&
           bought.Get(Concat(PriceRow::FirstVip)) == 0 && bought.Get(Concat(PriceRow::Subscription)) == 0;
}

void CheckOnSale(Call& call, const PriceRow& row, const CreateQornOrderReqDef& request) {
    const Account& account = call.account;
    if (row.IsVip() && account.enableVip != 1) throw Refusal("VIP is not on sale to you.", NotForSale);
    if (row.id == PriceRow::FirstVip && !FirstMonthOffered(call))
        throw Refusal("The first month's price is for the first month only.", NotForSale);
    if (row.id == RemoveAds && !row.isGift && account.infullJson.Get(Concat(row.id)) > 0)
        throw Refusal("Ads are removed for you already.", NotForSale);
    const bool wantsSubscription = request.InfullType == AndroidSubscription || request.InfullType == IosSubscription;
    const bool known = wantsSubscription || request.InfullType == AndroidOneOff || request.InfullType == IosOneOff;
    if (!known || wantsSubscription != row.IsSubscription())
        throw Refusal("This kind of purchase does not fit the item.", NotForSale);
    if (DiamondBank::IsBankTopUp(call, row.id)) DiamondBank::CheckOrder(call, row.id);
    if (row.id == UniversalDayPass && !UniversalPassOnSale(call))
        throw Refusal("The golden day pass is sold once a day or once a week.", NotForSale);
    if (row.id == SeasonPass && Events::HasPassUpgrade(call))
        throw Refusal("The season pass is yours for this season already.", NotForSale);
    // A top-up of a prop pays the prop that its answer names, which no table names for it: the store must not take
    // the money for it.
    if (!row.isGift && row.awardType == BfProp) throw Refusal("This item is not on sale.", NotForSale);
}

/// The player holds this coupon and it has not run out.
bool HoldsCoupon(const Call& call, int propId, int expireTime) {
    const bool held = call.account.propList.Any([&](const DataProp& prop) {
        return prop.propId == propId && prop.expireTime == expireTime && prop.propNum > 0;
    });
    return held && (expireTime == 0 || expireTime > call.now);
}

void CheckCoupon(Call& call, const PriceRow& row, int propId, int expireTime) {
    if (propId == 0) return;
    const auto [lowestPrice, giveBack] = Catalogue(call).CouponTerms(propId);
    if (!HoldsCoupon(call, propId, expireTime) || giveBack <= 0 || lowestPrice >= row.payUsd)
        throw Refusal("This coupon cannot be used for this item.", NotForSale);
}

/// The first of the row's reward numbers as the client reads them for the player: a player with a reward index gets a
/// diamond top-up's and the diamond card's from the row's adjusted rewards, where the row has one for that index.
int RewardOf(const Account& account, const PriceRow& row) {
    const List<std::string> adjusted = Strings::SplitNonEmpty(row.adjustRewardStr, ';');
    const int index = account.adjustPayRewardIndex;
    const bool follows = !row.isGift && (row.awardType == Diamonds || row.id == DiamondCard);
    const std::string& numbers =
        follows && index >= 1 && adjusted.HasIndex(index - 1) ? adjusted[index - 1] : row.awardNum;
    return Numbers::ParseInt(Strings::Split(numbers, '|').front()).value_or(0);
}

/// Whether this purchase is the item's first-purchase double, by the client's rule: not used yet for the item, which is
/// a top-up of star stones, or any item at all for a player on whom every first purchase doubles. (A top-up of a
/// prop, the other kind that doubles, is not sold.) The mark of its use goes to the client with the user information.
bool FirstDouble(const Account& account, const PriceRow& row) {
    return account.infullDoubleJson.Get(Concat(row.id)) == 0 &&
           (account.isGiftFirstDouble == 1 || (!row.isGift && row.awardType == StarStones));
}

/// The row's first amount, twice over at its first-purchase double: the star stones, diamonds or tickets that the
/// client shows as the amount and the amount again.
int64_t FirstAmountOf(const Account& account, const PriceRow& row, bool doubled) {
    return int64_t{RewardOf(account, row)} * (doubled ? 2 : 1);
}

/// What of a top-up's amount now is sold once, each as often as it is sold: its first-purchase double, the
/// first-purchase bonus of diamonds never bought before, and a running recharge activity's boost of diamonds or
/// tickets, which adds the row's first amount again, as the ticket window shows it as the pack's extra.
struct Generosity {
    bool doubled = false;
    int64_t bonus = 0;
    std::optional<RechargeBoosts::Boost> boost;
};

Generosity GenerosityNow(Call& call, const PriceRow& row) {
    const Account& account = call.account;
    if (row.isGift || (row.awardType != Diamonds && row.awardType != Tickets && row.awardType != StarStones)) return {};
    Generosity generosity{.doubled = FirstDouble(account, row)};
    if (row.awardType == Diamonds && account.infullJson.Get(Concat(row.id)) == 0)
        generosity.bonus = Catalogue(call).FirstPurchaseBonus(account, row.id);
    if (row.awardType != StarStones) generosity.boost = RechargeBoosts::BoostOf(call, row.id);
    return generosity;
}

/// The immediate diamonds of the diamond card: what the page promises for the standard rewards, else the card's top-up.
int64_t CardDiamondsOf(const Account& account, const PriceRow& row) {
    constexpr int StandardImmediateDiamonds = 100;
    return account.adjustPayRewardIndex == 0 ? StandardImmediateDiamonds : RewardOf(account, row);
}

/// What a top-up pays in its own currency with this generosity: its first amount (twice at its double), its extra, a
/// recharge activity's boost and the first-purchase bonus; none for an item that pays no amount.
std::optional<int64_t> AmountWith(Call& call, const PriceRow& row, const Generosity& generosity) {
    if (row.isGift) return std::nullopt;
    const Account& account = call.account;
    const int64_t first = FirstAmountOf(account, row, generosity.doubled);
    const int64_t boost = generosity.boost ? RewardOf(account, row) : 0;
    switch (row.awardType) {
        case Diamonds: return first + row.addValue + boost + generosity.bonus;
        case Tickets: return first + row.addValue + boost;
        case StarStones: return first;
        case Vip: return row.id == DiamondCard ? std::optional(CardDiamondsOf(account, row)) : std::nullopt;
        default: return std::nullopt;
    }
}

/// The days of free paid choices that the guide's advanced offer gives with a VIP ordered now: only under the offer
/// ("p" 1), to a player who has bought no VIP yet, of a layer that the game shows the offer to.
int FreeChoiceDaysNow(Call& call, const Json& extend) {
    const Account& account = call.account;
    const bool boughtBefore = List<int>{PriceRow::Vip, PriceRow::FirstVip, PriceRow::Subscription}.Any(
        [&](int id) { return account.infullJson.Get(Concat(id)) > 0; });
    if (boughtBefore || !extend.IsObject() || !extend.Contains("p") || extend["p"].AsString() != "1") return 0;
    if (!Strings::Contains(Catalogue(call).Parameter("guild_special_vip", "A2,A3"), account.layerTag)) return 0;
    return Numbers::ParseInt(Catalogue(call).Parameter("new_vip_free_day", "3")).value_or(0);
}

/// An order notes what it pays when it is made, so that a receipt that comes late pays that, whatever was bought, ran
/// out or began between: a top-up's amount and what of it is sold once, and a VIP's free-choice days. The client's own
/// words under these keys count for nothing.
void NotePackage(Call& call, const PriceRow& row, Json& extend) {
    for (const std::string_view note :
         {AmountNote, FreeDaysNote, FirstDoubleNote, FirstBonusNote, BoostNote, BoostQuotaNote})
        extend.AsObject().Remove(std::string(note));
    const Generosity generosity = GenerosityNow(call, row);
    if (const std::optional<int64_t> amount = AmountWith(call, row, generosity)) {
        extend.AsObject().Set(std::string(AmountNote), Concat(*amount));
        // Written either way: an order that lacks it was made before what is sold once was noted.
        extend.AsObject().Set(std::string(FirstDoubleNote), generosity.doubled ? "1" : "0");
        if (generosity.bonus > 0) extend.AsObject().Set(std::string(FirstBonusNote), Concat(generosity.bonus));
        if (generosity.boost) {
            extend.AsObject().Set(std::string(BoostNote), generosity.boost->which);
            extend.AsObject().Set(std::string(BoostQuotaNote), Concat(generosity.boost->quota));
        }
    }
    if (row.IsVip()) extend.AsObject().Set(std::string(FreeDaysNote), Concat(FreeChoiceDaysNow(call, extend)));
}

/// A number that the order noted when it was made; none on an order made before such notes were kept.
std::optional<int> Noted(const Order& order, std::string_view note) {
    return OrderNotes::Number(order.extend, note);
}

CreateQornOrderResDef CreateOrder(Call& call, const CreateQornOrderReqDef& request) {
    const PriceRow row = RowOf(call, request.IAPID);
    CheckOnSale(call, row, request);
    CheckCoupon(call, row, request.propId, request.expireTime);
    Json extend = Json::Object();
    if (request.extendParame)
        for (const auto& [key, value] : *request.extendParame) extend.AsObject().Set(key, value);
    if ((row.id == BookDayPass || row.id == DirectionalDayPass) && !BookOfPass(call, extend))
        throw Refusal("A day pass needs a story of the library.", NotForSale);
    if (row.id == DirectionalDayPass && !PassOffers::IsOpen(call, extend["dayPassBookId"].AsString()))
        throw Refusal("This story's offer is over.", NotForSale);
    if (DiamondBank::IsBankTopUp(call, row.id)) DiamondBank::NoteOrder(call, extend);
    // An event's pack is sold only while its offer stands, and its order notes what it pays and for which run.
    if (!row.isGift && row.awardType == AnniversaryPack) Events::TakeAnniversaryGiftOrder(call, extend);
    if (!row.isGift && row.awardType == PuzzlePack) Events::TakePuzzleGiftOrder(call, row.id, extend);
    if (!row.isGift && row.awardType == FlipGift) Events::TakeFlipGiftOrder(call, row.id, extend);
    GiftOrders::Check(call, row, extend);
    GiftOffers::CheckOrder(call, row, extend);
    Ladder::DropNotes(extend);
    if (Ladder::IsLadderTopUp(call, row.id)) Ladder::TakeOrder(call, row.id, extend);
    NotePackage(call, row, extend);
    const std::string number = Concat(call.account.userId, "-", Hex::Lower(Crypto::RandomBytes(OrderNumberBytes)));
    call.world.store.Sql().Run(
        "INSERT INTO shop_orders VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {number, int64_t{call.account.userId}, int64_t{row.id}, int64_t{request.InfullType}, int64_t{request.propId},
         int64_t{request.expireTime}, extend.Dump(), int64_t{Open}, int64_t{call.now}});
    call.changed = true;
    return {.centerOrderNo = number};
}

// The receipt

std::string StorePublicKey() {
    const std::string configured = Settings::Text("storePublicKey");
    if (!configured.empty()) return Base64::Decode(configured);
    const auto made = Files::TryRead(Files::Join(Paths::Kept(), "store.pub"));
    return made ? Base64::Decode(*made) : "";
}

/// The store's record of a purchase, once its signature holds.
Json VerifiedReceipt(std::string_view receipt, std::string_view signature) {
    try {
        if (!Crypto::Verify(receipt, Base64::Decode(signature), StorePublicKey())) throw Refusal("");
        Json record = Json::Parse(receipt);
        if (!record.IsObject() || record["packageName"].AsString() != Settings::Text("androidAppId") ||
            record["purchaseState"].AsInt() != Purchased)
            throw Refusal("");
        return record;
    } catch (const Error&) {
        throw Refusal("The store's receipt could not be verified.", ReceiptRefused);
    }
}

/// The order that a purchase token has paid for, under whatever key it was taken: alone, or, by renewals taken before
/// tokens were kept alone, followed by "/" and the store's order id.
std::optional<std::string> TokenOwner(Call& call, const std::string& token) {
    // The keys that begin with the token and "/" lie between it and the token followed by '0', the next character.
    const auto owner = call.world.store.Sql().Run(
        "SELECT orderNo FROM shop_tokens WHERE token = ? OR (token > ? AND token < ?) LIMIT 1",
        {token, token + "/", token + "0"});
    return owner ? std::optional(owner->front()) : std::nullopt;
}

/// The order that the store's order id of a subscription's payment has paid for.
std::optional<std::string> StoreOrderOwner(Call& call, const std::string& storeOrder) {
    const auto owner =
        call.world.store.Sql().Run("SELECT orderNo FROM shop_store_orders WHERE storeOrder = ?", {storeOrder});
    return owner ? std::optional(owner->front()) : std::nullopt;
}

void RefuseIfPaidForAnother(const std::optional<std::string>& owner, const std::string& order) {
    if (owner && *owner != order) throw Refusal("This receipt has paid for another order.", ReceiptRefused);
}

/// Takes the token for this order; refuses one that paid for another.
void ClaimToken(Call& call, const std::string& token, const std::string& order) {
    const std::optional<std::string> owner = TokenOwner(call, token);
    RefuseIfPaidForAnother(owner, order);
    if (!owner) call.world.store.Sql().Run("INSERT INTO shop_tokens VALUES (?, ?)", {token, order});
    call.changed = true;
}

/// Takes the store's order id of a subscription's payment for this order; refuses one that paid for another. Each
/// month the store charges has an order id of its own.
void ClaimStoreOrder(Call& call, const std::string& storeOrder, const std::string& order) {
    if (storeOrder.empty()) throw Refusal("The receipt is for another purchase.", ReceiptRefused);
    const std::optional<std::string> owner = StoreOrderOwner(call, storeOrder);
    RefuseIfPaidForAnother(owner, order);
    if (!owner) call.world.store.Sql().Run("INSERT INTO shop_store_orders VALUES (?, ?)", {storeOrder, order});
    call.changed = true;
}

/// Whether the subscription whose first order this is is on record for the account.
bool SubscriptionOnRecord(Call& call, const std::string& firstOrder) {
    return call.world.store.Sql()
        .Run("SELECT 1 FROM shop_subscriptions WHERE userId = ? AND firstOrder = ?",
             {int64_t{call.account.userId}, firstOrder})
        .has_value();
}

void GrantStarStones(Call& call, int64_t count) {
    if (count >= 1) Wallet::Grant(call, Concat(StarStone, ",", Numbers::Narrow(count)));
}

void ExtendVip(Account& account, int now, int days) {
    account.MonthCardOver = std::max(account.MonthCardOver, now) + days * DaySeconds;
}

/// A day more for the order's book: from now, or from the end of a pass that the book still has, so that two passes
/// paid one after the other give two days. A story that has left the library since the order was made can hold no
/// pass, so the order is refused and stays open rather than granted with nothing.
void GrantDayPass(Call& call, const Order& order, int source) {
    const std::optional<int> book = BookOfPass(call, order.extend);
    if (!book) throw Refusal("This story is not in the library.", ReceiptRefused);
    List<DayPassRes>& passes = call.account.dayPassList;
    int from = call.now;
    for (const DayPassRes& held : passes)
        if (held.bookId == *book) from = std::max(from, held.expireDate);
    passes.RemoveIf([&](const DayPassRes& held) { return held.bookId == *book; });
    passes.push_back({*book, from + DaySeconds, source});
}

/// A new card starts at today's UTC midnight, a running one runs on; either way today's claim is the purchase's own,
/// whose diamonds come at once.
void GrantDiamondCard(Call& call, int64_t diamonds) {
    Account& account = call.account;
    const bool running = call.now < account.diamondCardOver;
    if (!running) account.diamondCardInfo = Json::Object({{"dcn", 0}}).Dump();
    account.diamondCardOver =
        (running ? account.diamondCardOver : call.now - call.now % DaySeconds) + VipDays * DaySeconds;
    account.diamondCardLastRewardTime = call.now;
    account.diamondCard312 = true;
    Wallet::Credit(account.diamond, diamonds);
}

/// The guide's advanced offer: a first VIP ordered under it makes paid choices free for a few days from its payment,
/// as the order noted when it was made, though another VIP was paid in between.
void StartFreeChoices(Call& call, const Order& order) {
    const std::optional<int> noted = Noted(order, FreeDaysNote);
    const int days = noted ? *noted : FreeChoiceDaysNow(call, order.extend);
    if (days > 0) call.account.guide.vft = call.now + days * DaySeconds;
}

/// A payment as the player's records count it: the total paid, the item's purchases and their last time, and the
/// events and activities that count what is paid.
void CountPayment(Call& call, const PriceRow& row) {
    Account& account = call.account;
    const std::string id = Concat(row.id);
    if (FirstDouble(account, row)) account.infullDoubleJson.Set(id, 1);
    account.TotalInfullNum += row.payUsd;
    Events::CountCharge(call, row.payUsd);
    RechargeBoosts::Count(call, row.id);
    account.infullJson.Set(id, account.infullJson.Get(id) + 1);
    account.infullTimeJson.Set(id, call.now);
}

/// An event's pack that nothing can pay leaves its order open, rather than granted with nothing.
void PaidOrRefused(bool paid) {
    if (!paid) throw Refusal("^text_activity_finish", ReceiptRefused);
}

/// The coupon that the order was made with pays its diamonds back. It was good when the order was made, so it pays
/// even once its time has run out since; but one that another order has spent leaves this order nothing to pay its
/// diamonds with, and the order is refused and stays open rather than granted with less.
void SpendOrdersCoupon(Call& call, const Order& order, Json& extend) {
    List<DataProp>& props = call.account.propList;
    const int index = props.FindIndex([&](const DataProp& prop) {
        return prop.propId == order.propId && prop.expireTime == order.expireTime && prop.propNum > 0;
    });
    if (index < 0) throw Refusal("The coupon of this order has paid for another purchase.", ReceiptRefused);
    if (--props[index].propNum == 0) props.RemoveAt(index);
    Wallet::Credit(call.account.diamond, Catalogue(call).CouponTerms(order.propId).second);
    extend.AsObject().Set("dcpi", Concat(order.propId));
    extend.AsObject().Set("dcet", Concat(order.expireTime));
}

/// What of its amount the order was made with that is sold once is taken by its receipt, as often as it is sold: a
/// first-purchase double or bonus that another order has paid since, or a boost whose quota other orders have paid,
/// leaves it nothing to pay its amount with, and it is refused and stays open rather than granted with less.
void TakeGenerosity(Call& call, const Order& order, const PriceRow& row) {
    Account& account = call.account;
    const std::string id = Concat(row.id);
    if (Noted(order, FirstDoubleNote) == 1) {
        if (account.infullDoubleJson.Get(id) != 0)
            throw Refusal("The first-purchase double of this pack has gone to another order.", ReceiptRefused);
        account.infullDoubleJson.Set(id, 1);
    }
    if (Noted(order, FirstBonusNote).value_or(0) > 0 && account.infullJson.Get(id) > 0)
        throw Refusal("The first-purchase bonus of this pack has gone to another order.", ReceiptRefused);
    if (const std::optional<std::string> boost = OrderNotes::Text(order.extend, BoostNote))
        if (OrderNotes::PaidWith(call, BoostNote, *boost) >= Noted(order, BoostQuotaNote).value_or(0))
            throw Refusal("The recharge activity's extra for this pack has gone to other orders.", ReceiptRefused);
}

/// An order made before what of its amount is sold once was noted takes it as a receipt of an order made now would:
/// one that noted no amount pays by the rules now, and one whose noted amount holds more than the pack pays without
/// any of it pays that only while it is still free, and is refused and stays open once other orders have taken it. A
/// boost it takes is noted, so that the orders that noted the same boost count it. Gives what the order pays.
std::optional<int64_t> TakeGenerosityNow(Call& call, const PriceRow& row, std::optional<int> noted, Json& extend) {
    const Generosity now = GenerosityNow(call, row);
    const std::optional<int64_t> paysNow = AmountWith(call, row, now);
    if (noted && *noted <= AmountWith(call, row, {}).value_or(0)) return noted;
    if (noted && *noted > paysNow.value_or(0))
        throw Refusal("What this pack was ordered with has gone to other orders.", ReceiptRefused);
    if (now.boost) {
        extend.AsObject().Set(std::string(BoostNote), now.boost->which);
        extend.AsObject().Set(std::string(BoostQuotaNote), Concat(now.boost->quota));
    }
    return noted ? std::optional<int64_t>(noted) : paysNow;
}

/// What the client shows for it, also credited here; the coupon's diamonds are paid back on top.
void GrantOrder(Call& call, const Order& order, const PriceRow& row) {
    Account& account = call.account;
    // An order made before orders noted their amount pays by the rules at its receipt.
    const std::optional<int> noted = Noted(order, AmountNote);
    Json extend = order.extend;
    std::optional<int64_t> amount = noted;
    if (Noted(order, FirstDoubleNote))
        TakeGenerosity(call, order, row);
    else
        amount = TakeGenerosityNow(call, row, noted, extend);
    GiftOrders::CheckPaid(call, row);
    if (row.isGift) {
        extend.AsObject().Set("pt", Concat(call.now));
        Wallet::Grant(call, GiftOrders::AwardOf(row, order.extend));
        if (row.id == DirectionalDayPass) {
            GrantDayPass(call, order, BoughtOnOffer);
            PassOffers::MarkBought(call, order.extend["dayPassBookId"].AsString());
        }
    } else {
        if (row.id == BookDayPass) GrantDayPass(call, order, Bought);
        // From when the pass counts: its month is the season that it opens.
        if (row.id == SeasonPass) extend.AsObject().Set("pt", Concat(Events::GrantPassUpgrade(call)));
        switch (row.awardType) {
            case Diamonds: Wallet::Credit(account.diamond, amount.value_or(0)); break;
            case Tickets: Wallet::Credit(account.ticket, amount.value_or(0)); break;
            case StarStones: GrantStarStones(call, amount.value_or(0)); break;
            case Bank:
                extend.AsObject().Set("nextBankNum", Concat(DiamondBank::PayOut(call, row.id, order.extend)));
                break;
            case FlipGift: PaidOrRefused(Events::PayFlipGift(call, extend)); break;
            case Ladder::AwardType: PaidOrRefused(Ladder::Grant(call, extend)); break;
            case AnniversaryPack: PaidOrRefused(Events::PayAnniversaryGift(call, extend)); break;
            case PuzzlePack: PaidOrRefused(Events::PayPuzzleGift(call, row.id, extend)); break;
            case Vip:
                if (row.id == DiamondCard) GrantDiamondCard(call, amount.value_or(0));
                // Ads removed once are removed for good: a second order paid after the first has nothing to pay.
                if (row.id == RemoveAds && account.infullJson.Get(Concat(RemoveAds)) > 0)
                    throw Refusal("Ads are removed for you already.", ReceiptRefused);
                if (row.IsVip()) {
                    StartFreeChoices(call, order);
                    if (!account.propList.Any([](const DataProp& prop) { return prop.propId == VipHeadFrame; }))
                        Wallet::Grant(call, Format("{},1", VipHeadFrame));
                    // What the page promises at once; the daily diamonds are claimed apart.
                    Wallet::Grant(call, Catalogue(call).Parameter("vip_first_diamonds", "1,120|2,20"));
                    ExtendVip(account, call.now, VipDays);
                    if (row.IsSubscription()) account.vipIapId = row.id;
                    account.newVip = 1;
                }
                break;
            default: break;
        }
    }
    GiftOffers::Grant(call, row, extend);
    if (order.propId != 0) SpendOrdersCoupon(call, order, extend);
    CountPayment(call, row);
    GiftOrders::Grant(call, row, extend);
    SetState(call, order, Granted, extend);
}

/// The month of the subscription that this receipt has renewed on this account already: its token and its store order
/// id have both paid for that one renewal. None for any other receipt, the first purchase's own among them.
std::optional<std::string> GrantedRenewal(Call& call, const Json& receipt) {
    const std::string token = receipt["purchaseToken"].AsString(), storeOrder = receipt["orderId"].AsString();
    const std::optional<std::string> owner = StoreOrderOwner(call, storeOrder);
    if (!owner || *owner == receipt["developerPayload"].AsString() || TokenOwner(call, token) != owner)
        return std::nullopt;
    const std::optional<Order> renewal = FindOrder(call, *owner);
    if (!renewal || renewal->userId != call.account.userId || renewal->itemId != PriceRow::Subscription ||
        renewal->state != Granted)
        return std::nullopt;
    return owner;
}

/// A renewal that the store made: 30 days more once the VIP has run out by the service's clock. The store charged for
/// it, so it counts as a payment, which the client takes as the order granted.
SubmitGPReceiptResDef Renew(Call& call, const SubmitGPReceiptReqDef& request) {
    Account& account = call.account;
    if (request.ReceiptData.empty()) {
        call.world.store.Sql().Run("DELETE FROM shop_subscriptions WHERE userId = ?", {int64_t{account.userId}});
        account.vipIapId = 0;
        call.changed = true;
        return {{.code = OrderClosed, .errorMsg = call.InLanguage("The subscription has ended.")}};
    }
    const Json receipt = VerifiedReceipt(request.ReceiptData, request.SignatureData);
    const PriceRow row = RowOf(call, PriceRow::Subscription);
    // The payload is the client's to choose: only the product says what the store charged for.
    if (receipt["productId"].AsString() != row.storeId)
        throw Refusal("The receipt is for another purchase.", ReceiptRefused);
    // A renewal granted here, sent again because its answer was lost, is answered as it was, and renews nothing more.
    if (const std::optional<std::string> granted = GrantedRenewal(call, receipt)) return {.centerOrderNo = *granted};
    const std::optional<Order> first = FindOrder(call, receipt["developerPayload"].AsString());
    if (!first || first->state != Granted || first->itemId != PriceRow::Subscription)
        throw Refusal("This renewal belongs to no subscription of yours.", OrderClosed);
    // The record says whose the subscription is: the first order's buyer, or the account that restored it since
    // (40974). A subscription that has ended is no longer on record, and its receipts renew nothing.
    if (!SubscriptionOnRecord(call, first->number))
        throw Refusal("This renewal belongs to no subscription of yours.", OrderClosed);
    if (call.now < account.MonthCardOver) throw Refusal("The subscription has not run out yet.", ReceiptRefused);
    const std::string renewal = Concat(account.userId, "-", Hex::Lower(Crypto::RandomBytes(OrderNumberBytes)));
    // A renewal comes with a token and a store order id of its own: one that has paid already, the first purchase's
    // among them, renews nothing.
    ClaimToken(call, receipt["purchaseToken"].AsString(), renewal);
    ClaimStoreOrder(call, receipt["orderId"].AsString(), renewal);
    call.world.store.Sql().Run("INSERT INTO shop_orders VALUES (?, ?, ?, ?, 0, 0, '{}', ?, ?)",
                               {renewal, int64_t{account.userId}, int64_t{PriceRow::Subscription},
                                int64_t{AndroidSubscription}, int64_t{Granted}, int64_t{call.now}});
    ExtendVip(account, call.now, VipDays);
    account.vipIapId = PriceRow::Subscription;
    CountPayment(call, row);
    return {.centerOrderNo = renewal};
}

/// Whether the receipt is of a month that the store charged for since the subscription whose first order this is was
/// bought, the subscription being on record for this account: its token and store order id have paid for nothing yet.
bool IsUntakenRenewal(Call& call, const Order& order, const Json& receipt) {
    return order.state == Granted && order.itemId == PriceRow::Subscription &&
           receipt["developerPayload"].AsString() == order.number &&
           !TokenOwner(call, receipt["purchaseToken"].AsString()) &&
           !StoreOrderOwner(call, receipt["orderId"].AsString()) && SubscriptionOnRecord(call, order.number);
}

SubmitGPReceiptResDef SubmitReceipt(Call& call, const SubmitGPReceiptReqDef& request) {
    if (request.continueSubscription && request.isSubscription) return Renew(call, request);
    const Json receipt = VerifiedReceipt(request.ReceiptData, request.SignatureData);
    const std::optional<Order> order = FindOrder(call, request.CenterOrderNo);
    if (!order) throw Refusal("There is no such order.", OrderClosed);
    if (order->userId != call.account.userId) {
        // A subscription restored from the account that bought it renews here, and its renewals name the buyer's
        // first order: sent as a plain receipt at the client's start, such a month renews as it would with its flag.
        if (request.isSubscription && IsUntakenRenewal(call, *order, receipt)) return Renew(call, request);
        // Such a month renewed here already is answered as it was.
        if (request.isSubscription && receipt["developerPayload"].AsString() == order->number &&
            receipt["productId"].AsString() == RowOf(call, PriceRow::Subscription).storeId)
            if (const std::optional<std::string> granted = GrantedRenewal(call, receipt))
                return {.centerOrderNo = *granted};
        throw Refusal("There is no such order.", OrderClosed);
    }
    if (order->state == Refused) throw Refusal("This order is closed.", OrderClosed);
    const std::string token = receipt["purchaseToken"].AsString(), storeOrder = receipt["orderId"].AsString();
    // An item that the catalogue no longer lists can pay nothing: its receipt is refused as one the client passes over,
    // and the order stays open for the store to refund. The receipt that granted it before the item left, sent again
    // because its answer was lost, is answered as it was, for the client to consume.
    const std::optional<PriceRow> listed = Catalogue(call).Find(order->itemId);
    if (!listed) {
        if (order->state == Granted && TokenOwner(call, token) == order->number)
            return {.centerOrderNo = order->number};
        throw Refusal("This item is not on sale.", ReceiptRefused);
    }
    const PriceRow row = *listed;
    if (receipt["developerPayload"].AsString() != order->number || receipt["productId"].AsString() != row.storeId ||
        request.subscriptionIapid != row.id || request.isSubscription != row.IsSubscription())
        throw Refusal("The receipt is for another purchase.", ReceiptRefused);
    if (order->state == Granted) {
        // A month that the store charged since, sent as a plain receipt of the first order: the client sends every
        // purchase it holds so at its start, a renewal whose answer was lost among them.
        if (row.IsSubscription() && IsUntakenRenewal(call, *order, receipt)) return Renew(call, request);
        // One that has renewed it already is answered as it was, with the renewal's own order.
        if (row.IsSubscription())
            if (const std::optional<std::string> granted = GrantedRenewal(call, receipt))
                return {.centerOrderNo = *granted};
        // Such a month of a subscription that is no longer on record for the account, as one that ended or was
        // restored on another, renews nothing here: it is refused as it is with the renewal's flag, not answered as
        // paid.
        if (row.IsSubscription() && !TokenOwner(call, token) && !StoreOrderOwner(call, storeOrder))
            throw Refusal("This renewal belongs to no subscription of yours.", OrderClosed);
        // The order has paid already, so the receipt pays nothing and claims nothing: it is answered as the first was,
        // unless it has paid for another order.
        RefuseIfPaidForAnother(TokenOwner(call, token), order->number);
        if (row.IsSubscription()) RefuseIfPaidForAnother(StoreOrderOwner(call, storeOrder), order->number);
        return {.centerOrderNo = order->number};
    }
    ClaimToken(call, token, order->number);
    if (row.IsSubscription()) ClaimStoreOrder(call, storeOrder, order->number);
    if (row.IsSubscription())
        call.world.store.Sql().Run("INSERT OR REPLACE INTO shop_subscriptions VALUES (?, ?, ?)",
                                   {token, int64_t{call.account.userId}, order->number});
    GrantOrder(call, *order, row);
    return {.centerOrderNo = order->number};
}

// The state

CheckInfullResDef CheckOrder(Call& call, const CheckInfullReqDef& request) {
    const std::optional<Order> order = FindOrder(call, request.centerOrderNo);
    if (!order || order->userId != call.account.userId) throw Refusal("There is no such order.");
    const Account& account = call.account;
    return {.iInfullState = order->state,
            .iTotalInfullNum = account.TotalInfullNum,
            .diamond = account.diamond,
            .ticket = account.ticket,
            .itemId = order->itemId,
            .itemExtend = order->extend.Dump(),
            .vipEndTime = account.MonthCardOver,
            .vipIapId = account.vipIapId,
            .MonthCardAwardDate = account.MonthCardAwardDate};
}

// A subscription bought on another account comes to this one.
RecoverSubscriptionResDef RecoverSubscription(Call& call, const RecoverSubscriptionReqDef& request) {
    Json both;
    try {
        both = Json::Parse(request.receiptData);
    } catch (const Error&) {
        throw Refusal("There is no subscription to restore.", ReceiptRefused);
    }
    if (!both.IsObject() || !both.Contains("receipt"))
        throw Refusal("There is no subscription to restore.", ReceiptRefused);
    const Json receipt = VerifiedReceipt(both["receipt"].AsString(), both["signature"].AsString());
    if (receipt["productId"].AsString() != RowOf(call, PriceRow::Subscription).storeId)
        throw Refusal("There is no subscription to restore.", ReceiptRefused);
    // A renewal's receipt names the subscription's first order.
    const auto held =
        call.world.store.Sql().Run("SELECT userId, token FROM shop_subscriptions WHERE token = ? OR firstOrder = ?",
                                   {receipt["purchaseToken"].AsString(), receipt["developerPayload"].AsString()});
    if (!held) throw Refusal("This subscription is not active.", OrderClosed);
    const std::string token = (*held)[1];
    Account& account = call.account;
    const int holder = Numbers::ParseInt(held->front()).value_or(0);
    if (holder != account.userId) {
        if (std::optional<Account> other = call.world.store.FindAccount(holder)) {
            if (other->MonthCardOver <= call.now) throw Refusal("This subscription is not active.", OrderClosed);
            account.MonthCardOver = std::max(account.MonthCardOver, other->MonthCardOver);
            other->vipIapId = 0;
            other->MonthCardOver = std::min(other->MonthCardOver, call.now);
            call.world.store.Save(*other);
        }
        call.world.store.Sql().Run("UPDATE shop_subscriptions SET userId = ? WHERE token = ?",
                                   {int64_t{account.userId}, token});
    }
    account.vipIapId = PriceRow::Subscription;
    call.changed = true;
    return {.vipEndTime = account.MonthCardOver,
            .vipIapId = account.vipIapId,
            .MonthCardAwardDate = account.MonthCardAwardDate};
}

const bool s_registeredPurchaseHandlers = Handler::Register({
    {HttpMsgId::HANDLE_CREATE_ORDER, CreateOrder},
    {HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT, SubmitReceipt},
    {HttpMsgId::HANDLE_CHECK_INFULL, CheckOrder},
    {HttpMsgId::APPLE_RECOVER_SUBSCRIPTION, RecoverSubscription},
});

} // namespace
} // namespace Zandrel::Service

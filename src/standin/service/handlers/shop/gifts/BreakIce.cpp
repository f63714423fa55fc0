/*
 * Sells a player one card out of a small offer, once. ChooseCard stores the picked card in
 * gift_break_ice, CheckOrder lets an order through only for that card, CheckPaid refuses a payment
 * once the offer is bought, and Grant marks it bought and drops the choice. The guide's bbi flag
 * is the lasting record that ties these steps together. Price rows that are not cards of this
 * offer pass through the last three untouched.
 */
#include "standin/service/handlers/shop/gifts/BreakIce.h"

#include "game/net/records/shop/GiftRecords.h"

namespace Zandrel::Service::BreakIce {
namespace {

using Row = Dict<std::string, std::string>;

constexpr int NotForSale = 103, ReceiptRefused = 125;
constexpr int Bought = 1;
/// A card is "passes,discount,pay id".
constexpr int CardNumbers = 3, CardPayId = 2;

// The user id is the primary key, so a player has at most one chosen card.
const bool s_tables =
    Store::AddTables({"CREATE TABLE IF NOT EXISTS gift_break_ice (userId INTEGER PRIMARY KEY, iceId INTEGER NOT NULL, "
                      "payId INTEGER NOT NULL)"});

List<int> CardsOf(const Row& row) {
    List<int> cards;
    for (const char* layer : {"layer1", "layer2", "layer3"}) {
        const List<std::string> numbers = Strings::Split(row.Get(layer), ',');
        // A layer cell with too few numbers, or a pay id that does not parse, adds no card:
        // "3,50,812" adds 812, "3,50" adds nothing.
        if (numbers.Count() < CardNumbers) continue;
        if (const auto payId = Numbers::ParseInt(numbers[CardPayId])) cards.push_back(*payId);
    }
    return cards;
}

/// As the client finds it: the first row of the player's country that lists the layer, else of "default".
std::optional<Row> RowOf(const Call& call) {
    const Account& account = call.account;
    if (account.layerTag.empty()) return std::nullopt;
    const List<Row> rows = ReadTable(call.world.tablesFolder, "new_break_ice");
    for (const std::string& country : {account.regCountry, std::string("default")}) {
        const int index = rows.FindIndex([&](const Row& row) {
            return !country.empty() && Strings::Contains(row.Get("country"), country) &&
                   Strings::Contains(row.Get("label"), account.layerTag);
        });
        // The default row is reached only when no row of the player's own country lists the layer.
        if (index >= 0) return rows[index];
    }
    return std::nullopt;
}

SetUserBreakIceRes ChooseCard(Call& call, const SetUserBreakIceReq& request) {
    if (call.account.guide.bbi == Bought) throw Refusal("You have bought this offer already.", NotForSale);
    const std::optional<Row> row = RowOf(call);
    // The row is worked out again from the account, so the request can only name a row and card
    // that this player is offered.
    if (!row || Numbers::ParseInt(row->Get("id")).value_or(0) != request.breakIceId ||
        !CardsOf(*row).Contains(request.payId))
        throw Refusal("This card is not offered to you.", NotForSale);
    // Choosing again before buying replaces the earlier card.
    call.world.store.Sql().Run("INSERT OR REPLACE INTO gift_break_ice VALUES (?, ?, ?)",
                               {int64_t{call.account.userId}, int64_t{request.breakIceId}, int64_t{request.payId}});
    call.changed = true;
    return {};
}

const bool s_registeredBreakIce = Handler::Register({
    {HttpMsgId::SET_USER_BREAKICE_INFO, ChooseCard},
});

} // namespace

// Looks through the rows of all countries and layers, not just the player's, so a card is still
// recognised after the player's country or layer changes.
bool IsCard(const Call& call, int payId) {
    for (const Row& row : ReadTable(call.world.tablesFolder, "new_break_ice"))
        if (CardsOf(row).Contains(payId)) return true;
    return false;
}

void CheckOrder(Call& call, const PriceRow& row) {
    // The gift test comes first because a top-up may carry the same id as a card.
    if (!row.isGift || !IsCard(call, row.id)) return;
    if (call.account.guide.bbi == Bought) throw Refusal("You have bought this offer already.", NotForSale);
    const auto chosen =
        call.world.store.Sql().Run("SELECT payId FROM gift_break_ice WHERE userId = ?", {int64_t{call.account.userId}});
    // Refused both when no card was chosen and when the order is for a different one.
    if (!chosen || Numbers::ParseInt(chosen->front()).value_or(0) != row.id)
        throw Refusal("Choose this card in the offer first.", NotForSale);
}

void CheckPaid(const Call& call, const PriceRow& row) {
    // Two orders can both pass CheckOrder before either is granted; the first Grant sets the flag,
    // and the second order is stopped here.
    if (row.isGift && call.account.guide.bbi == Bought && IsCard(call, row.id))
        throw Refusal("This offer is sold once, and another order has paid for it.", ReceiptRefused);
}

void Grant(Call& call, const PriceRow& row) {
    if (!row.isGift || !IsCard(call, row.id)) return;
    call.account.guide.bbi = Bought;
    call.world.store.Sql().Run("DELETE FROM gift_break_ice WHERE userId = ?", {int64_t{call.account.userId}});
}

} // namespace Zandrel::Service::BreakIce

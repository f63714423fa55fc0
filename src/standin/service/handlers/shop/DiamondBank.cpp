#include "standin/service/handlers/shop/DiamondBank.h"

#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/shop/OrderNotes.h"
#include "standin/service/handlers/shop/ShopCatalogue.h"
#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::DiamondBank {
namespace {

constexpr int NotForSale = 103, ReceiptRefused = 125;
/// An order's note of the bank it buys, of the diamonds that bank held then, and of how many banks the player had
/// opened by then.
constexpr std::string_view BankMark = "bankOrdered", HeldMark = "bankHeld", OpeningMark = "bankOpening";

// How many banks each player has opened. The last bank starts again under its own number, so only this count tells
// the bank that an order bought apart from the one that filled again after another order opened it.
const bool s_tables = Store::AddTables(
    {"CREATE TABLE IF NOT EXISTS shop_bank_openings (userId INTEGER PRIMARY KEY, openings INTEGER NOT NULL)"});

void RemoveOpeningsOf(Database& sql, int userId) {
    sql.Run("DELETE FROM shop_bank_openings WHERE userId = ?", {userId});
}

/// The count goes with the moved game, whose bank it counts.
void MoveOpenings(Database& sql, int from, int to) {
    PlayerRows::MoveReplacingTarget(sql, "shop_bank_openings", "userId", from, to);
}

const bool s_rows = PlayerRows::Register({.name = "bank", .remove = RemoveOpeningsOf, .move = MoveOpenings});

int Openings(Call& call) {
    const auto row = call.world.store.Sql().Run("SELECT openings FROM shop_bank_openings WHERE userId = ?",
                                                {int64_t{call.account.userId}});
    return row ? Numbers::ParseInt(row->front()).value_or(0) : 0;
}

void CountOpening(Call& call) {
    call.world.store.Sql().Run(
        "INSERT INTO shop_bank_openings VALUES (?, 1) ON CONFLICT (userId) DO UPDATE SET "
        "openings = openings + 1",
        {int64_t{call.account.userId}});
}

/// Whether the bank the order bought is the one the player holds now: none has been opened since it was made. An
/// order from before openings were counted knows only its bank's number.
bool IsStillTheBank(Call& call, std::optional<int> bank, std::optional<int> opening) {
    if (!bank) return true;
    if (*bank != call.account.bankNum || call.account.bankCount <= 0) return false;
    return !opening || *opening == Openings(call);
}

int Cell(const Dict<std::string, std::string>& row, const char* column) {
    return Numbers::ParseInt(row.Get(column)).value_or(0);
}

/// The refusal of an order of this top-up now, with this code: the player's current bank is another's, or empty.
void CheckBank(const Call& call, int payId, int code) {
    const auto* bank = ShopCatalogue::Of(call.world).BankRow(call.account.bankNum);
    if (!bank || Cell(*bank, "payid") != payId) throw Refusal("This bank is not yours to open.", code);
    if (call.account.bankCount <= 0) throw Refusal("Your bank is empty.", code);
}

} // namespace

int Fill(Call& call, int diamonds) {
    Account& account = call.account;
    const auto* bank = ShopCatalogue::Of(call.world).BankRow(account.bankNum);
    if (!bank || diamonds <= 0) return 0;
    const int room = std::max(0, Cell(*bank, "adddiamondcount") - account.bankCount);
    const int added = std::min(diamonds, room);
    if (added == 0) return 0;
    account.bankCount += added;
    account.bankTime = call.now;
    return added;
}

bool IsBankTopUp(const Call& call, int payId) {
    const std::optional<PriceRow> row = ShopCatalogue::Of(call.world).Find(payId);
    constexpr int BankAward = 9;
    return row && !row->isGift && row->awardType == BankAward;
}

void CheckOrder(const Call& call, int payId) {
    CheckBank(call, payId, NotForSale);
}

void NoteOrder(Call& call, Json& extend) {
    extend.AsObject().Set(std::string(BankMark), Concat(call.account.bankNum));
    extend.AsObject().Set(std::string(HeldMark), Concat(call.account.bankCount));
    extend.AsObject().Set(std::string(OpeningMark), Concat(Openings(call)));
}

int PayOut(Call& call, int payId, const Json& order) {
    Account& account = call.account;
    const auto noted = [&](std::string_view mark) { return OrderNotes::Number(order, mark); };
    const std::optional<int> bank = noted(BankMark), held = noted(HeldMark);
    // An order from before banks were noted buys the bank its top-up sells while that holds diamonds: one opened by
    // another order since leaves it nothing to pay.
    if (!held) CheckBank(call, payId, ReceiptRefused);
    // A bank's holding is paid once: another order that opened the bank this one bought has taken it, and what has
    // gone in since is the next bank's. This order is refused and stays open, for the store to refund.
    if (held && !IsStillTheBank(call, bank, noted(OpeningMark)))
        throw Refusal("This bank has been opened by another order.", ReceiptRefused);
    // What went in after the order was made comes out with the rest.
    Wallet::Credit(account.diamond, std::max(account.bankCount, held.value_or(0)));
    account.bankCount = 0;
    account.bankNum = ShopCatalogue::Of(call.world).NextBank(account.bankNum);
    account.bankTime = call.now;
    CountOpening(call);
    return account.bankNum;
}

} // namespace Zandrel::Service::DiamondBank

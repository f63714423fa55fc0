#include "standin/service/handlers/shop/DiamondBank.h"

#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/shop/ShopCatalogue.h"

namespace Zandrel::Service::DiamondBank {
namespace {

constexpr int NotForSale = 103;
/// An order's note of the bank it buys and of the diamonds that bank held then.
constexpr std::string_view BankMark = "bankOrdered", HeldMark = "bankHeld";

int Cell(const Dict<std::string, std::string>& row, const char* column) {
    return Numbers::ParseInt(row.Get(column)).value_or(0);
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
    const auto* bank = ShopCatalogue::Of(call.world).BankRow(call.account.bankNum);
    if (!bank || Cell(*bank, "payid") != payId) throw Refusal("This bank is not yours to open.", NotForSale);
    if (call.account.bankCount <= 0) throw Refusal("Your bank is empty.", NotForSale);
}

void NoteOrder(const Call& call, Json& extend) {
    extend.AsObject().Set(std::string(BankMark), Concat(call.account.bankNum));
    extend.AsObject().Set(std::string(HeldMark), Concat(call.account.bankCount));
}

int PayOut(Call& call, const Json& order) {
    Account& account = call.account;
    const auto noted = [&](std::string_view mark) {
        return order.IsObject() && order.Contains(mark) ? Numbers::ParseInt(order[mark].AsString()) : std::nullopt;
    };
    const std::optional<int> bank = noted(BankMark), held = noted(HeldMark);
    // The store took the money for this order as well: it pays the bank it bought, not the one begun since.
    if (bank && held && (*bank != account.bankNum || account.bankCount <= 0)) {
        Wallet::Credit(account.diamond, std::max(0, *held));
        return account.bankNum;
    }
    Wallet::Credit(account.diamond, account.bankCount);
    account.bankCount = 0;
    account.bankNum = ShopCatalogue::Of(call.world).NextBank(account.bankNum);
    account.bankTime = call.now;
    return account.bankNum;
}

} // namespace Zandrel::Service::DiamondBank

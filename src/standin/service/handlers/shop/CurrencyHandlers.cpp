// What R coins buy in the R-coin shop, and diamonds changed into R coins, at the service's prices.

#include <cstdio>
#include <ctime>

#include "game/net/records/shop/CurrencyRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/shop/ShopCatalogue.h"

namespace Zandrel::Service {
namespace {

enum ELimit { Unlimited = 1, Daily = 2, Weekly = 3, Monthly = 4, Timed = 5, TimedCounted = 6 };
enum EList { ForEveryone = 1, ForVips = 2 };
/// The clock's first day was a Thursday.
constexpr int DaysFromMondayToTheEpoch = 3;
constexpr int DaysInAWeek = 7;

int Int(const Dict<std::string, std::string>& row, const char* column) {
    return Numbers::ParseInt(row.Get(column)).value_or(0);
}

/// When the row's count last started again, by UTC; nothing for a count that never does.
std::optional<int> PeriodStart(int limit, int now) {
    const int day = now / DaySeconds;
    switch (limit) {
        case Daily: return day * DaySeconds;
        case Weekly: return (day - (day + DaysFromMondayToTheEpoch) % DaysInAWeek) * DaySeconds;
        case Monthly: {
            const std::time_t time = now;
            std::tm parts{};
            gmtime_r(&time, &parts);
            return now - (parts.tm_mday - 1) * DaySeconds - now % DaySeconds;
        }
        default: return std::nullopt;
    }
}

DataRExchange& ExchangeOf(Account& account, int itemId, int now, int limit) {
    int index = account.rExchangeList.FindIndex([&](const DataRExchange& entry) { return entry.itemId == itemId; });
    if (index < 0) {
        account.rExchangeList.push_back({.itemId = itemId});
        index = account.rExchangeList.Count() - 1;
    }
    DataRExchange& entry = account.rExchangeList[index];
    if (const auto start = PeriodStart(limit, now); start && entry.updateTime < *start) entry.count = 0;
    return entry;
}

/// Unix seconds of a table's "2027-01-31 18:00:00", read as UTC; nothing for a text that is not one.
std::optional<int64_t> TableTime(const std::string& text) {
    std::tm parts{};
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                    &parts.tm_min, &parts.tm_sec, &rest) != 6)
        return std::nullopt;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return int64_t{timegm(&parts)};
}

/// A row with a time window is on sale only within it. One whose times do not read has none, as the client shows it.
bool OnSaleNow(const Dict<std::string, std::string>& row, int kind, int now) {
    if (kind != Timed && kind != TimedCounted) return true;
    const auto start = TableTime(row.Get("starttime")), end = TableTime(row.Get("endtime"));
    return !start || !end || (*start <= now && now <= *end);
}

/// The awards of one exchange, `times` over.
std::string Times(const std::string& award, int times) {
    List<std::string> entries;
    for (const std::string& entry : Strings::SplitNonEmpty(award, '|')) {
        List<std::string> numbers = Strings::Split(entry, ',');
        if (numbers.Count() < 2) continue;
        numbers[1] = Concat(int64_t{Numbers::ParseInt(numbers[1]).value_or(0)} * times);
        entries.push_back(Strings::Join(List<std::string>(numbers.begin(), numbers.begin() + 2), ","));
    }
    return Strings::Join(entries, "|");
}

RmoneyShopExchangeResDef ExchangeRCoins(Call& call, const RmoneyShopExchangeReqDef& request) {
    const auto* row = ShopCatalogue::Of(call.world).RShopRow(request.itemId);
    if (!row) throw Refusal("This item is not in the shop.");
    Account& account = call.account;
    if (Int(*row, "exchangetype") == ForVips && !account.IsVip(call.now)) throw Refusal("This item is for VIPs.");
    const List<std::string> limit = Strings::Split(row->Get("limitstr"), ',');
    const int kind = Numbers::ParseInt(limit.front()).value_or(Unlimited);
    const int most = limit.Count() > 1 ? Numbers::ParseInt(limit[1]).value_or(0) : 0;
    if (!OnSaleNow(*row, kind, call.now)) throw Refusal("This item is not on sale now.");
    const int price = Int(*row, "rmoneyprice");
    if (request.exchangeCount < 1 || price < 1 || int64_t{price} * request.exchangeCount != request.price)
        throw Refusal("The price has changed. Please try again.");
    DataRExchange& exchanged = ExchangeOf(account, request.itemId, call.now, kind);
    const bool counted = kind != Unlimited && kind != Timed;
    if (counted && int64_t{exchanged.count} + request.exchangeCount > most)
        throw Refusal("You have exchanged as many as you may.");
    Wallet::SpendRCoins(call, request.price);
    exchanged.count += request.exchangeCount;
    exchanged.updateTime = call.now;
    return {.awardStr = Wallet::Grant(call, Times(row->Get("awardstr"), request.exchangeCount))};
}

DiamondExchangeRes ExchangeDiamonds(Call& call, const DiamondExchangeReq& request) {
    Account& account = call.account;
    const int rate = account.diamondExchangeRCoin;
    if (request.price < 1 || rate < 1 || int64_t{request.price} * rate != request.exchangeCount)
        throw Refusal("The rate has changed. Please try again.");
    Wallet::SpendDiamonds(call, request.price);
    Wallet::Credit(account.rMoney, request.exchangeCount);
    return {.awardNum = request.exchangeCount};
}

/// What the offer wall has paid in is already on the account; the client only learns the balance.
DiamondSyncResDef SyncDiamonds(Call& call, const DiamondSyncReqDef&) {
    return {.diamond = call.account.diamond};
}

const bool s_registeredCurrencyHandlers = Handler::Register({
    {HttpMsgId::HANDLE_DIAMOND_SYNC, SyncDiamonds},
    {HttpMsgId::HANDLE_RMONEY_SHOP_EXCHANGE, ExchangeRCoins},
    {HttpMsgId::HANDLE_DIAMOND_EXCHANGE, ExchangeDiamonds},
});

} // namespace
} // namespace Zandrel::Service

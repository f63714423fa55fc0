#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "standin/service/handlers/Shelves.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/activities/Banners.h"

// The small entries of the activity centre: the VIP's daily diamonds, gift codes, and the books of the activities.
namespace Zandrel::Service {
namespace {

constexpr int DefaultVipDailyDiamonds = 10;

const bool s_tables =
    Store::AddTables({"CREATE TABLE IF NOT EXISTS code_redemptions ("
                      "code TEXT NOT NULL, userId INTEGER NOT NULL, time INTEGER NOT NULL, "
                      "PRIMARY KEY (code, userId))"});

int VipDailyDiamonds(const Call& call) {
    for (const Row& row : ReadTable(call.world.tablesFolder, "world_param"))
        if (row.Get("key") == "vip_daily_diamonds") return Numbers::ParseInt(row.Get("value")).value_or(0);
    return DefaultVipDailyDiamonds;
}

MonthCardGetAwardResDef ClaimVipDiamonds(Call& call, const MonthCardGetAwardReqDef&) {
    Account& account = call.account;
    if (!account.IsVip(call.now)) throw Refusal("Only a VIP receives the daily diamonds.");
    if (account.MonthCardAwardDate / DaySeconds == call.now / DaySeconds)
        throw Refusal("Today's VIP diamonds have been claimed already.");
    account.MonthCardAwardDate = call.now;
    return {.awardStr = Wallet::Grant(call, Concat(Wallet::Diamond, ',', VipDailyDiamonds(call)))};
}

/// Codes are told apart without blanks around them or case.
std::string Normal(std::string_view code) {
    return Strings::ToLower(Strings::Trim(code));
}

ExchangeCodeResDef Redeem(Call& call, const ExchangeCodeReqDef& request) {
    const std::string typed = Normal(request.exchangeCode);
    const List<ExchangeCode>& codes = call.world.activities.exchangeCodes;
    const int index =
        typed.empty() ? -1 : codes.FindIndex([&](const ExchangeCode& code) { return Normal(code.code) == typed; });
    if (index < 0) throw Refusal("There is no such code.");
    const ExchangeCode& code = codes[index];
    if (code.expiry > 0 && call.now > code.expiry) throw Refusal("This code has expired.");
    Database& sql = call.world.store.Sql();
    if (sql.Run("SELECT 1 FROM code_redemptions WHERE code = ? AND userId = ?", {typed, int64_t{call.account.userId}}))
        throw Refusal("You have redeemed this code already.");
    const auto used = sql.Run("SELECT COUNT(*) FROM code_redemptions WHERE code = ?", {typed});
    if (code.uses > 0 && used && Numbers::ParseInt(used->front()).value_or(0) >= code.uses)
        throw Refusal("This code has been used up.");
    sql.Run("INSERT INTO code_redemptions (code, userId, time) VALUES (?, ?, ?)",
            {typed, int64_t{call.account.userId}, int64_t{call.now}});
    call.changed = true;
    return {.awardStr = Wallet::Grant(call, code.reward)};
}

CustomActiGetInfoResDef TellActivities(Call& call, const CustomActiGetInfoReqDef& request) {
    const Banners::Activities custom = Banners::CustomFor(call, request.activityKey);
    const Shelves shelves(call, request.bookCacheIndex);
    const List<int>& freeBooks = call.world.lobby.freeBooks;
    return {.activityKey = custom.key,
            .userActivityList = call.account.userActivityList,
            .activityList = custom.activities,
            .freeBookArray = shelves.EditionIds(freeBooks),
            .bookList = shelves.Describe(freeBooks)};
}

const bool s_registered = Handler::Register({{HttpMsgId::HANDLE_MONTH_CARD_GET_AWARD, ClaimVipDiamonds},
                                             {HttpMsgId::EXCHANGE_CODE, Redeem},
                                             {HttpMsgId::HANDLE_CUSTOM_ACTI_GET_INFO, TellActivities}});

} // namespace
} // namespace Zandrel::Service

// The free VIP trial, the daily VIP award and the diamond card's daily diamonds.

#include "game/net/records/shop/CurrencyRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/shop/ShopCatalogue.h"

namespace Zandrel::Service {
namespace {

GetFreeVipResDef GiveFreeVip(Call& call, const GetFreeVipReqDef&) {
    Account& account = call.account;
    if (account.haveFreeVip != 1) throw Refusal("You have had your free VIP already.");
    const ShopCatalogue& catalogue = ShopCatalogue::Of(call.world);
    const int days = Numbers::ParseInt(catalogue.Parameter("free_vip_days", "3")).value_or(0);
    account.haveFreeVip = 0;
    account.MonthCardOver = std::max(account.MonthCardOver, call.now) + days * DaySeconds;
    account.MonthCardAwardDate = call.now;
    return {.awardStr = Wallet::Grant(call, catalogue.Parameter("free_vip_award", "")),
            .MonthCardOver = account.MonthCardOver};
}

/// Once a UTC day, for a VIP.
MonthCardGetAwardResDef GiveDailyVipAward(Call& call, const MonthCardGetAwardReqDef&) {
    Account& account = call.account;
    if (!account.IsVip(call.now)) throw Refusal("The daily diamonds are for VIPs.");
    if (account.MonthCardAwardDate / DaySeconds >= call.now / DaySeconds)
        throw Refusal("You have claimed today's diamonds already.");
    account.MonthCardAwardDate = call.now;
    const std::string daily = ShopCatalogue::Of(call.world).Parameter("vip_daily_diamonds", "10");
    return {.awardStr = Wallet::Grant(call, Concat(Wallet::Diamond, ",", daily))};
}

/// Once a day at the player's country's offset, while the card runs. The client shows and credits the day's figure
/// of its world parameter, so this pays the same.
DiamondSyncResDef GiveDiamondCardReward(Call& call, const GetDiamondCardReq&) {
    Account& account = call.account;
    if (call.now >= account.diamondCardOver) throw Refusal("You have no diamond card running.");
    if (account.diamondCardLastRewardTime != 0 && call.DaysSince(account.diamondCardLastRewardTime) < 1)
        throw Refusal("You have claimed today's diamonds already.");
    const int daily =
        Numbers::ParseInt(ShopCatalogue::Of(call.world).Parameter("DiamondCardDailyGetDiamondCount", "10")).value_or(0);
    account.diamondCardLastRewardTime = call.now;
    Wallet::Credit(account.diamond, daily);
    Json info = account.diamondCardInfo.empty() ? Json::Object() : Json::Parse(account.diamondCardInfo);
    if (!info.IsObject()) info = Json::Object();
    info.AsObject().Set("dcn", (info.Contains("dcn") ? info["dcn"].AsInt() : 0) + daily);
    account.diamondCardInfo = info.Dump();
    return {.diamond = account.diamond};
}

const bool s_registeredVipHandlers = Handler::Register({
    {HttpMsgId::GET_FREE_VIP, GiveFreeVip},
    {HttpMsgId::HANDLE_MONTH_CARD_GET_AWARD, GiveDailyVipAward},
    {HttpMsgId::DIAMOND_CARD_REWARD, GiveDiamondCardReward},
});

} // namespace
} // namespace Zandrel::Service

/*
 * Handles the videos of both ad shops, the big video offer and the daily count of reading ads.
 * Each shop keeps its state in the account as JSON text, which a handler parses, checks against
 * limits and cool-downs, changes and writes back whole. Checks come before AdWatches::Claim, since
 * a claim uses up a finished video. The new ad shop's `ac` rises with its videos of any kind and
 * with completed chapters, and the diamond reward grows with it.
 */
#include "game/net/records/shop/AdRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/ads/AdRules.h"
#include "standin/service/handlers/ads/AdShop.h"
#include "standin/service/handlers/ads/AdWatches.h"
#include "standin/service/handlers/profile/ProfileRules.h"

namespace Zandrel::Service {
namespace {

// The values index the array in KindOf, so both must keep the same order; its range check also
// needs Diamonds first and RCoins last.
enum ENewShopType { Diamonds = 0, Tickets = 1, RCoins = 2 };
/// The entries of the limit lists that hold each kind's daily number.
constexpr int DiamondLimitEntry = 2;
// Diamonds and tickets share the list `co`, at entries 2 and 4, while r-coins read entry 2 of
// their own list `cor`.
constexpr int TicketLimitEntry = 4;
constexpr int RCoinLimitEntry = 2;

/// The account's `newAdShop`, as the client reads it.
struct NewAdShopState {
    // When the last diamond, ticket and r-coin video was paid, in seconds; 0 before the first.
    int lwdt = 0, lwtt = 0, lwrt = 0;
    int ac = 0;
    List<int> co;
    // Videos counted on the day of the matching last time. They are not cleared at midnight: a
    // reader must compare that time with the day's start first.
    int wdc = 0, wtc = 0, wrc = 0;
    List<int> cor;
    FIELDS(NewAdShopState, lwdt, lwtt, lwrt, ac, co, wdc, wtc, wrc, cor)
};

/// The account's `adShop`: by row id, the last video, the videos towards the next reward, and today's.
struct AdShopState {
    Dict<std::string, int> wt, p, tw;
    // Start of the day that `tw` belongs to.
    int ut = 0;
    FIELDS(AdShopState, wt, p, tw, ut)
};

// Empty text and text that does not parse as the state both give a default state, so the handler
// carries on instead of failing.
template <class State>
State ReadState(const std::string& text) {
    try {
        return text.empty() ? State() : Json::Read<std::optional<State>>(text).value_or(State());
    } catch (const JsonError&) {
        return State();
    }
}

int DayStart(int time) {
    return time - time % DaySeconds;
}

/// One kind of the new ad shop's videos.
struct ShopKind {
    // The member pointers let RewardNewShopAd serve all three kinds with one body: they name the
    // fields of NewAdShopState that belong to the kind.
    const char* table;
    int NewAdShopState::*last;
    int NewAdShopState::*count;
    List<int> NewAdShopState::*limits;
    int limitEntry;
};

const ShopKind& KindOf(int type) {
    static const ShopKind kinds[] = {
        {"new_ad_diamond_shop", &NewAdShopState::lwdt, &NewAdShopState::wdc, &NewAdShopState::co, DiamondLimitEntry},
        {"new_ad_ticket_shop", &NewAdShopState::lwtt, &NewAdShopState::wtc, &NewAdShopState::co, TicketLimitEntry},
        {"new_ad_rcoin_shop", &NewAdShopState::lwrt, &NewAdShopState::wrc, &NewAdShopState::cor, RCoinLimitEntry},
    };
    // The type comes straight from the request, so it must be checked before it indexes the array.
    if (type < Diamonds || type > RCoins) throw Refusal("There is no such video in the shop.");
    return kinds[type];
}

std::string NewShopReward(const std::optional<Row>& rule, int type, const NewAdShopState& shop) {
    if (type == Tickets) return Concat(Wallet::Ticket, ",", AdRules::Number(rule, "ticket"));
    if (type == RCoins) return Concat(Wallet::RCoin, ",", AdRules::Number(rule, "rcoin"));
    // The product is taken in 64 bits and clamped, so a large `ac` cannot overflow it. With `ac`
    // 12, adddiamond 2, diamond 5 and maxdiamond 20, the growth is 24 and the sum 29, which the
    // maximum cuts to 20.
    const int64_t grown = std::clamp<int64_t>(int64_t{shop.ac} * AdRules::Number(rule, "adddiamond"), 0, INT32_MAX);
    const int64_t diamonds =
        std::min<int64_t>(AdRules::Number(rule, "maxdiamond"), AdRules::Number(rule, "diamond") + grown);
    return Concat(Wallet::Diamond, ",", diamonds);
}

GetNewAdShopRewardRes RewardNewShopAd(Call& call, const GetNewAdShopRewardReq& request) {
    const ShopKind& kind = KindOf(request.type);
    const std::optional<Row> rule = AdRules::Find(call, kind.table);
    if (!rule) throw Refusal("This video is not offered to you.");
    NewAdShopState shop = ReadState<NewAdShopState>(call.account.newAdShop);
    const int last = shop.*kind.last;
    // A last video before today's start makes the stored count stale, so it reads as 0; the new
    // count is stored only after the claim.
    const int today = last < DayStart(call.now) ? 0 : shop.*kind.count;
    if (call.now < last + AdRules::Number(rule, "cdtime")) throw Refusal("The next video is not ready yet.");
    const List<int>& limits = shop.*kind.limits;
    if (limits.HasIndex(kind.limitEntry) && today >= limits[kind.limitEntry])
        throw Refusal("You have watched all of today's videos. Come back tomorrow.");
    // Worked out before `ac` rises below, so this video raises the next diamond reward and not its
    // own.
    const std::string reward = NewShopReward(rule, request.type, shop);
    if (AdRules::SecondNumber(reward) < 1) throw Refusal("There is no reward for this video.");
    AdWatches::Claim(call, "ShopAd");
    AddExperience(call, EExpKind::Video, 1);
    shop.*kind.count = today + 1;
    shop.*kind.last = call.now;
    ++shop.ac;
    call.account.newAdShop = Json::Write(shop);
    return {.reward = Wallet::Grant(call, reward)};
}

/// The cool-down of a row after `watched` videos today, as the client counts it.
int ShopCoolDown(const Row& row, int watched) {
    const int perReward = Numbers::ParseInt(row.Get("adnum")).value_or(0);
    const int rewards = perReward > 0 ? watched / perReward : 0;
    const int inProgress = perReward > 0 ? watched % perReward : watched;
    // With adnum 3, singleadcdtime 30, cdtime 300 and addcdtime 60: after 4 videos one is in
    // progress, so the wait is 30; after 6 two rewards are complete, so it is 300 + 60 = 360.
    if (inProgress != 0) return Numbers::ParseInt(row.Get("singleadcdtime")).value_or(0);
    return Numbers::ParseInt(row.Get("cdtime")).value_or(0) +
           Numbers::ParseInt(row.Get("addcdtime")).value_or(0) * (rewards - 1);
}

WatchAdInAdShopRes WatchInAdShop(Call& call, const WatchAdInAdShopReq& request) {
    if (call.account.adShopEnable != 1) throw Refusal("The ad shop is closed.");
    const List<Row> rows = ReadTable(call.world.tablesFolder, "ad_shop");
    const int index = rows.FindIndex([&](const Row& row) { return row.Get("id") == Concat(request.id); });
    if (index < 0) throw Refusal("There is no such video in the ad shop.");
    const Row& row = rows[index];
    AdShopState shop = ReadState<AdShopState>(call.account.adShop);
    const std::string id = Concat(request.id);
    // Only today's counts start again. The progress in `p` stays, so videos watched yesterday
    // still count towards the next reward.
    if (shop.ut < DayStart(call.now)) {
        shop.ut = DayStart(call.now);
        shop.tw.clear();
    }
    const int perReward = Numbers::ParseInt(row.Get("adnum")).value_or(0);
    const int maxRewards = Numbers::ParseInt(row.Get("maxrewardtime")).value_or(0);
    const int watched = shop.tw.Get(id);
    // With adnum 3 and maxrewardtime 2, the seventh video of the day is refused, as 6 / 3 has
    // reached 2.
    if (perReward > 0 && watched / perReward >= maxRewards)
        throw Refusal("You have watched all of today's videos. Come back tomorrow.");
    // Two waits apply: a global one since the latest video of any row, and the row's own since its
    // last video.
    int lastAny = 0;
    for (int time : shop.wt.Values()) lastAny = std::max(lastAny, time);
    if (call.now < lastAny + AdRules::WorldParam(call, "global_ad_cd_time", 0) ||
        call.now < shop.wt.Get(id) + ShopCoolDown(row, watched))
        throw Refusal("The next video is not ready yet.");
    AdWatches::Claim(call, "UIAdShopWindow");
    shop.wt.Set(id, call.now);
    shop.tw.Set(id, watched + 1);
    // A reference into `shop`, so the changes below are part of what is written back.
    int& progress = shop.p.GetOrAdd(id);
    std::string reward;
    // With adnum 3 the first two videos reply with an empty reward; the third pays and starts the
    // progress again.
    if (++progress >= perReward) {
        progress = 0;
        reward = Wallet::Grant(call, row.Get("reward"));
    }
    call.account.adShop = Json::Write(shop);
    return {.reward = reward};
}

/// The big video pays while its offer lasts, once.
GetVideoBigRewardResDef RewardBigVideo(Call& call, const GetVideoBigRewardReqDef&) {
    if (call.now >= call.account.videoBigExpireDate) throw Refusal("This offer has ended.");
    AdWatches::Claim(call, "videoBig");
    // With the date at 0 the check above refuses every later request until a new date is set.
    call.account.videoBigExpireDate = 0;
    return {.awardStr = Wallet::Grant(call, call.world.config.bigVideoAward)};
}

/// The reading ads watched today; the ad-free offer counts them.
ResHeadDef EndWatch(Call& call, const EndWatchVideoReqDef& request) {
    if (request.openSource != "ChapterStart" && request.openSource != "ReadForceAd") return {};
    const int day = DayStart(call.now);
    const int64_t counted = AdWatches::Mark(call, "readingAdsDay");
    // A mark of 0 means that no day was recorded yet, and the account's number is then kept and
    // counted on.
    if (counted != 0 && counted != day) call.account.dailyWatchBookAd = 0;
    AdWatches::SetMark(call, "readingAdsDay", day);
    ++call.account.dailyWatchBookAd;
    return {};
}

} // namespace

void AdShop::CountChapter(Call& call) {
    NewAdShopState shop = ReadState<NewAdShopState>(call.account.newAdShop);
    ++shop.ac;
    call.account.newAdShop = Json::Write(shop);
}

namespace {

const bool s_registeredAdShopHandlers = Handler::Register({
    {HttpMsgId::GET_NEW_AD_SHOP_REWARD, RewardNewShopAd},
    {HttpMsgId::WATCH_AD_IN_ADSHOP, WatchInAdShop},
    {HttpMsgId::GET_VIDEO_BIG_REWARD, RewardBigVideo},
    {HttpMsgId::END_WATCH_VIDEO, EndWatch},
});

} // namespace
} // namespace Zandrel::Service

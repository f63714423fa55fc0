#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "standin/service/handlers/ads/AdWatches.h"
#include "standin/service/net/Routes.h"

namespace Zandrel::Service {
namespace {

/// What the ad network posts when a viewer has earned a reward. `sign` is the hex HMAC-SHA256, under the network's
/// key, of "noticeId|gaid|time".
struct RewardNotice {
    std::string noticeId;
    std::string gaid;
    int64_t time = 0;
    std::string sign;
    FIELDS(RewardNotice, noticeId, gaid, time, sign)
};

const bool s_tables = Store::AddTables({"CREATE TABLE IF NOT EXISTS ad_notices (noticeId TEXT PRIMARY KEY)"});

bool IsSigned(Store& store, const RewardNotice& notice) {
    const std::string expected = Hex::Lower(
        Crypto::HmacSha256(AdWatches::NetworkKey(store), Concat(notice.noticeId, '|', notice.gaid, '|', notice.time)));
    return !notice.noticeId.empty() && Crypto::SecretsEqual(Strings::ToLower(notice.sign), expected);
}

/// Finishes the newest unfinished video of the account last signed in on the phone.
void FinishWatch(World& world, const RewardNotice& notice) {
    const auto owner = world.store.Sql().Run("SELECT userId FROM ad_phones WHERE gaid = ?", {notice.gaid});
    if (!owner) return;
    std::optional<Account> account = world.store.FindAccount(Numbers::ParseInt(owner->front()).value_or(0));
    if (!account) return;
    const int now = world.clock.Seconds();
    for (int i = account->watches.Count() - 1; i >= 0; --i) {
        AdWatch& watch = account->watches[i];
        if (watch.finishedAt != 0 || now - watch.times >= AdWatches::KeepSeconds) continue;
        watch.finishedAt = now;
        world.store.Save(*account);
        return;
    }
}

/// Taken once per notice id; a repeated notice is acknowledged and changes nothing.
WebReply TakeRewardNotice(World& world, const std::string& content) {
    RewardNotice notice;
    try {
        notice = Json::Read<RewardNotice>(content);
    } catch (const Error&) {
        return {WebReply::BadRequest, "The notice cannot be read."};
    }
    WebReply reply{.body = "ok"};
    world.Transact([&] {
        if (!IsSigned(world.store, notice)) {
            reply = {WebReply::Forbidden, "The notice is not signed by the network."};
            return;
        }
        world.store.Sql().Run("INSERT OR IGNORE INTO ad_notices (noticeId) VALUES (?)", {notice.noticeId});
        if (world.store.Sql().Changes() == 1) FinishWatch(world, notice);
    });
    return reply;
}

const bool s_routes = Routes::Add("/ads/reward", TakeRewardNotice);

} // namespace
} // namespace Zandrel::Service

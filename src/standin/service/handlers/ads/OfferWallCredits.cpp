#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "standin/service/net/Routes.h"

namespace Zandrel::Service {
namespace {

/// What the offer wall posts when a player has completed an offer. `sign` is the hex HMAC-SHA256, under the wall's
/// key, of "noticeId|userId|diamonds".
struct OfferWallCredit {
    std::string noticeId;
    std::string userId;
    int diamonds = 0;
    std::string sign;
    FIELDS(OfferWallCredit, noticeId, userId, diamonds, sign)
};

/// The most that one offer may pay.
constexpr int MostDiamonds = 1000;

const bool s_tables = Store::AddTables({"CREATE TABLE IF NOT EXISTS offer_wall_credits (noticeId TEXT PRIMARY KEY)"});

bool IsSigned(const OfferWallCredit& credit) {
    const std::string expected = Hex::Lower(Crypto::HmacSha256(
        Settings::Text("offerWallKey"), Concat(credit.noticeId, '|', credit.userId, '|', credit.diamonds)));
    return !credit.noticeId.empty() && Crypto::SecretsEqual(Strings::ToLower(credit.sign), expected);
}

/// Pays the player once per notice id; a repeated notice is acknowledged and changes nothing.
WebReply TakeCredit(World& world, const std::string& content) {
    OfferWallCredit credit;
    try {
        credit = Json::Read<OfferWallCredit>(content);
    } catch (const Error&) {
        return {WebReply::BadRequest, "The credit cannot be read."};
    }
    if (!IsSigned(credit)) return {WebReply::Forbidden, "The credit is not signed by the offer wall."};
    if (credit.diamonds < 1 || credit.diamonds > MostDiamonds) return {WebReply::BadRequest, "No such offer."};
    WebReply reply{.body = "ok"};
    world.Transact([&] {
        std::optional<Account> account = world.store.FindAccount(Numbers::ParseInt(credit.userId).value_or(0));
        if (!account) {
            reply = {WebReply::NotFound, "There is no such player."};
            return;
        }
        world.store.Sql().Run("INSERT OR IGNORE INTO offer_wall_credits (noticeId) VALUES (?)", {credit.noticeId});
        if (world.store.Sql().Changes() != 1) return;
        account->diamond = Numbers::Narrow(int64_t{account->diamond} + credit.diamonds);
        world.store.Save(*account);
    });
    return reply;
}

const bool s_routes = Routes::Add("/ads/offerwall", TakeCredit);

} // namespace
} // namespace Zandrel::Service

#include "standin/service/handlers/shop/PassOffers.h"

#include "game/net/records/shop/PassRecords.h"

namespace Zandrel::Service::PassOffers {
namespace {

constexpr int MostOpenOffers = 3;
constexpr int64_t MillisecondsInASecond = 1000;

/// By big book id: the end in milliseconds, and 1 once bought.
Json Offers(const Account& account) {
    if (account.dayPassGift.empty()) return Json::Object();
    const Json offers = Json::Parse(account.dayPassGift);
    return offers.IsObject() ? offers : Json::Object();
}

bool IsOpenOffer(const Json& offer, int now) {
    return offer.IsArray() && offer.AsArray().size() >= 2 && offer[0].AsInt64() > now * MillisecondsInASecond &&
           offer[1].AsInt() == 0;
}

bool IsBought(const Json& offer) {
    return offer.IsArray() && offer.AsArray().size() >= 2 && offer[1].AsInt() == 1;
}

/// None to a player who gets no offers, nor while three offers of other stories are open. The client stops asking for
/// the rest of its login; the player is not struck off for it, so offers come again once those have ended. The story's
/// offer that is open, or bought, is told as it stands: asking again neither gives it another day nor sells it twice.
CreateDirectDayPassRes CreateOffer(Call& call, const CreateDirectDayPassReq& request) {
    Account& account = call.account;
    call.EditionOf(request.dayPassBookId);
    Json offers = Offers(account);
    const std::string key = Concat(request.dayPassBookId);
    if (account.isDayPassGift <= 0) return {.expireTime = 0};
    if (const Json* held = offers.Find(key); held && (IsOpenOffer(*held, call.now) || IsBought(*held)))
        return {.expireTime = (*held)[0].AsInt64()};
    int open = 0;
    for (const auto& [id, offer] : offers.AsObject())
        if (id != key && IsOpenOffer(offer, call.now)) ++open;
    if (open >= MostOpenOffers) return {.expireTime = 0};
    call.changed = true;
    const int64_t end = int64_t(call.now + DaySeconds) * MillisecondsInASecond;
    offers.AsObject().Set(key, Json::Array({Json(end), Json(0)}));
    account.dayPassGift = offers.Dump();
    return {.expireTime = end};
}

const bool s_registeredPassOffers = Handler::Register({
    {HttpMsgId::CREATE_DAY_PASS_GIFT, CreateOffer},
});

} // namespace

bool IsOpen(const Call& call, std::string_view bigBookId) {
    const Json offers = Offers(call.account);
    return offers.Contains(std::string(bigBookId)) && IsOpenOffer(offers[std::string(bigBookId)], call.now);
}

void MarkBought(Call& call, std::string_view bigBookId) {
    Json offers = Offers(call.account);
    if (!offers.Contains(std::string(bigBookId))) return;
    const int64_t end = offers[std::string(bigBookId)][0].AsInt64();
    offers.AsObject().Set(std::string(bigBookId), Json::Array({Json(end), Json(1)}));
    call.account.dayPassGift = offers.Dump();
}

} // namespace Zandrel::Service::PassOffers

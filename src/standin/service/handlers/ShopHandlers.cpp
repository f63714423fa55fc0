/*
 * Serves the parts of the shop that need no purchase: tickets that come back with time, passes
 * used on a book, and gifts that can be claimed once. What a gift pays goes through
 * `Wallet::Grant`, and a pass is taken from the player's props by `Wallet::SpendProp`.
 */
#include "game/net/records/shop/AdRecords.h"
#include "standin/service/handlers/Wallet.h"

namespace Zandrel::Service {
namespace {

enum EDayPassSource { FromProp = 6, FromUniversalProp = 7 };

/// The kinds of one-time gift are 1 to 3, and each has a bit in the account's `onetime`.
constexpr int FreeGift = 2;
constexpr int LastOneTimeGift = 3;
constexpr int GuideGiftTaken = 1;

RecoverTicketResDef RecoverTickets(Call& call, const RecoverTicketReqDef&) {
    Account& account = call.account;
    const Rules& rules = call.world.rules;
    // The halving is done in whole hours, so 5 hours become 2 for a VIP.
    const int period = (account.IsVip(call.now) ? rules.ticketHours / 2 : rules.ticketHours) * HourSeconds;
    // The clock moves on by whole periods and not to the present, so the rest is not lost: after 5
    // hours with a period of 2, two tickets are added and one hour already counts towards the
    // next.
    while (account.ticket < rules.mostRecoveredTickets && call.now - account.LastFreeTicketTime >= period) {
        ++account.ticket;
        account.LastFreeTicketTime += period;
    }
    // With full tickets the clock stands at the present, so no waiting time is saved up.
    if (account.ticket >= rules.mostRecoveredTickets) account.LastFreeTicketTime = call.now;
    return {.LastFreeTicketTime = account.LastFreeTicketTime, .LeftTicket = account.ticket};
}

template <class Pass>
void Replace(List<Pass>& passes, const Pass& pass) {
    // A book has at most one pass in a list; the new one takes the place of the old with its own
    // end, and the time left is not added.
    passes.RemoveIf([&](const Pass& held) { return held.bookId == pass.bookId; });
    passes.push_back(pass);
}

ResHeadDef UseProp(Call& call, const UsePropReqDef& request) {
    const int book = call.EditionOf(request.bigBookId).book.id;
    const int end = call.now + DaySeconds;
    Wallet::SpendProp(call, request.propId, request.expireTime, request.propNum);
    switch (request.propId) {
        case Wallet::DayPass: Replace(call.account.dayPassList, {book, end, FromProp}); break;
        case Wallet::UniversalDayPass: Replace(call.account.dayPassList, {book, end, FromUniversalProp}); break;
        case Wallet::DiscountPass:
            Replace(call.account.choiceDayPassList, {book, end, call.world.rules.discountsOfAPass});
            break;
        default: throw Refusal("This item cannot be used here.");
    }
    return {};
}

OneTimeGiftResDef GiveOneTimeGift(Call& call, const OneTimeGiftReqDef& request) {
    if (request.operateType < 1 || request.operateType > LastOneTimeGift) throw Refusal("There is no such gift.");
    // Kinds 1, 2 and 3 use the bits 1, 2 and 4, so an `onetime` of 5 means that kinds 1 and 3 are
    // taken.
    const int bit = 1 << (request.operateType - 1);
    if (call.account.onetime & bit) throw Refusal("You have claimed this gift already.");
    call.account.onetime |= bit;
    // The client credits nothing for the other kinds; they only mark what it has shown.
    return {.awardStr = request.operateType == FreeGift ? Wallet::Grant(call, call.world.config.freeGiftAward) : ""};
}

GetNewUserGuildDiamondRes GiveGuideDiamonds(Call& call, const ReqHeadDef&) {
    // `gd` holds the amount until the claim and 1 after it. A value of 20 pays 20 diamonds once;
    // the next claim reads 1 and is refused.
    const int diamonds = std::exchange(call.account.guide.gd, GuideGiftTaken);
    if (diamonds <= GuideGiftTaken) throw Refusal("You have claimed this gift already.");
    return {.reward = Wallet::Grant(call, Concat(Wallet::Diamond, ",", diamonds))};
}

const bool s_registeredShopHandlers = Handler::Register({
    {HttpMsgId::RECOVER_TICKET, RecoverTickets},
    {HttpMsgId::USE_PROP, UseProp},
    {HttpMsgId::ONE_TIME_OPERATE, GiveOneTimeGift},
    {HttpMsgId::GET_USER_GUILD_DIAMOND, GiveGuideDiamonds},
});

} // namespace
} // namespace Zandrel::Service

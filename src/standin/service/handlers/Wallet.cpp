/*
 * Keeps what an account owns: coins, tickets, props and wardrobe items. `Grant` reads a reward
 * text and sends each entry to a coin balance, the prop list or the wardrobe. The spending
 * functions check that there is enough before they deduct, and refuse by exception; diamonds, R
 * coins and plain tickets are then reported to the events, and some also to the daily tasks and
 * the experience.
 */
#include "standin/service/handlers/Wallet.h"

#include "standin/service/handlers/activities/DailyTasks.h"
#include "standin/service/handlers/ads/AdWatches.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/wardrobe/ClosetScore.h"

namespace Zandrel::Service::Wallet {
namespace {

// Props with the same id but different ends are separate stacks, so both values must match.
int IndexOfProp(const Account& account, int propId, int expireTime) {
    return account.propList.FindIndex(
        [&](const DataProp& prop) { return prop.propId == propId && prop.expireTime == expireTime; });
}

/// Wardrobe items have prop ids in this range, and are kept with the wardrobe.
bool IsWardrobeItem(int propId) {
    return propId >= 100000 && propId <= 499999;
}

void GrantWardrobeItem(Call& call, int itemId, int count) {
    Credit(call.account.wardrobe.items.GetOrAdd(itemId), count);
    Credit(call.account.wardrobe.newItems, count);
    ClosetScore::Keep(call);
    AddExperience(call, EExpKind::Clothes, count);
}

void GrantProp(Call& call, int propId, int count, int hours) {
    if (IsWardrobeItem(propId)) return GrantWardrobeItem(call, propId, count);
    List<DataProp>& props = call.account.propList;
    // Without hours the prop gets the end 0 and does not expire. Otherwise the end is counted from
    // now, in 64 bits until it is narrowed: granted at 1000 for 24 hours, it ends at 87400. Two
    // grants share a stack only when they end in the same second.
    const int expireTime = hours > 0 ? Numbers::Narrow(call.now + int64_t{hours} * HourSeconds) : 0;
    const int index = IndexOfProp(call.account, propId, expireTime);
    if (index >= 0)
        Credit(props[index].propNum, count);
    else
        props.push_back({propId, count, call.now, expireTime, true});
}

/// The day's video tickets are counted from the first use, for 24 hours, as the client shows them; each is paid
/// by a video that the ad network saw to its end.
void SpendVideoTicket(Call& call) {
    Account& account = call.account;
    // Only the count is reset here; the new window starts with the next ticket that is really
    // spent.
    if (call.now - account.videoTicketDate >= DaySeconds) account.videoTicketCount = 0;
    if (account.videoTicketCount >= call.world.rules.videoTicketsEachDay)
        throw Refusal("You have used all of today's video tickets.");
    // The claim stands before the count, so an exception from it leaves the day's tickets as they
    // were.
    AdWatches::Claim(call, "videoTicket");
    // The old value is compared, so only the first ticket of a window sets its start and later
    // ones do not push the end back.
    if (account.videoTicketCount++ == 0) account.videoTicketDate = call.now;
}

} // namespace

// The sum is formed in 64 bits, so it cannot overflow before it is narrowed.
void Credit(int& balance, int64_t count) {
    balance = Numbers::Narrow(balance + count);
}

// Entries are separated by "|" and hold an id, a count and, for props, the hours they last.
// "100200,2" adds two of that wardrobe item. A missing or unreadable number counts as 0, which is
// an error for the id and the count but means no end for the hours.
std::string Grant(Call& call, const std::string& reward) {
    int diamonds = 0;
    const Dict<int, int*> coins{
        {Diamond, &call.account.diamond}, {Ticket, &call.account.ticket}, {RCoin, &call.account.rMoney}};
    for (const std::string& entry : Strings::SplitNonEmpty(reward, '|')) {
        const List<std::string> parts = Strings::Split(entry, ',');
        const auto number = [&](int i) { return parts.HasIndex(i) ? Numbers::ParseInt(parts[i]).value_or(0) : 0; };
        if (number(0) < 1 || number(1) < 1) throw Error(Format("\"{}\" is no reward", reward));
        if (number(0) == Diamond) diamonds += number(1);
        if (int* balance = coins.Get(number(0)))
            Credit(*balance, number(1));
        else
            GrantProp(call, number(0), number(1), number(2));
    }
    // A video may double the diamonds of the last grant.
    AdWatches::SetMark(call, "lastGrantDiamonds", diamonds);
    // Cleared with each grant, so that a doubling of an earlier grant does not count against this
    // one.
    AdWatches::SetMark(call, "lastGrantDoubled", 0);
    return reward;
}

void SpendDiamonds(Call& call, int count) {
    // A negative price would pass the balance check below and add diamonds; a price of 0 is
    // allowed.
    if (count < 0) throw Refusal("This price is not valid.");
    if (count > call.account.diamond) throw Refusal("You don't have enough diamonds.");
    call.account.diamond -= count;
    AddExperience(call, EExpKind::Diamonds, count);
    DailyTasks::Count(call, DailyTasks::ConsumeDiamond, count);
    Events::CountBonusTask(call, Events::Diamonds, count);
    Events::CountFlipTask(call, Events::Diamonds, count);
    Events::CountRebate(call, Diamond, count);
}

void SpendRCoins(Call& call, int count) {
    if (count < 0) throw Refusal("This price is not valid.");
    if (count > call.account.rMoney) throw Refusal("You don't have enough R coins.");
    call.account.rMoney -= count;
    Events::CountRebate(call, RCoin, count);
}

void SpendTicket(Call& call, int ticketType) {
    // Any type but 0 takes a video ticket and leaves the account's own tickets alone.
    if (ticketType != 0) return SpendVideoTicket(call);
    Account& account = call.account;
    if (account.ticket < 1) throw Refusal("You don't have enough tickets.");
    // Recovery starts when the balance leaves the limit, so the clock is set before the deduction.
    // With a limit of 2, spending from 2 starts it, while spending from 5 or from 1 leaves it as
    // it is.
    if (account.ticket == call.world.rules.mostRecoveredTickets) account.LastFreeTicketTime = call.now;
    --account.ticket;
    DailyTasks::Count(call, DailyTasks::ConsumeTicket, 1);
    Events::CountRebate(call, Ticket, 1);
}

void SpendProp(Call& call, int propId, int expireTime, int count) {
    List<DataProp>& props = call.account.propList;
    const int index = IndexOfProp(call.account, propId, expireTime);
    if (index < 0 || count < 1 || props[index].propNum < count) throw Refusal("You don't have this item.");
    if (expireTime > 0 && expireTime <= call.now) throw Refusal("This item has expired.");
    props[index].propNum -= count;
    // An empty stack is removed, so that a spent prop does not stay in the list with a count of 0.
    if (props[index].propNum == 0) props.RemoveAt(index);
}

} // namespace Zandrel::Service::Wallet

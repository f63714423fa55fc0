#include "standin/service/handlers/Wallet.h"

#include "standin/service/handlers/activities/DailyTasks.h"

namespace Zandrel::Service::Wallet {
namespace {

void Add(int& balance, int count) {
    balance = Numbers::Narrow(int64_t{balance} + count);
}

int IndexOfProp(const Account& account, int propId, int expireTime) {
    return account.propList.FindIndex(
        [&](const DataProp& prop) { return prop.propId == propId && prop.expireTime == expireTime; });
}

void GrantProp(Call& call, int propId, int count, int hours) {
    List<DataProp>& props = call.account.propList;
    const int expireTime = hours > 0 ? Numbers::Narrow(call.now + int64_t{hours} * HourSeconds) : 0;
    const int index = IndexOfProp(call.account, propId, expireTime);
    if (index >= 0)
        Add(props[index].propNum, count);
    else
        props.push_back({propId, count, call.now, expireTime, true});
}

void SpendVideoTicket(Call& call) {
    Account& account = call.account;
    if (call.DaysSince(account.videoTicketDate) != 0) account.videoTicketCount = 0;
    if (account.videoTicketCount >= call.world.rules.videoTicketsEachDay)
        throw Refusal("You have used all of today's video tickets.");
    ++account.videoTicketCount;
    account.videoTicketDate = call.now;
}

} // namespace

std::string Grant(Call& call, const std::string& reward) {
    const Dict<int, int*> coins{
        {Diamond, &call.account.diamond}, {Ticket, &call.account.ticket}, {RCoin, &call.account.rMoney}};
    for (const std::string& entry : Strings::SplitNonEmpty(reward, '|')) {
        const List<std::string> parts = Strings::Split(entry, ',');
        const auto number = [&](int i) { return parts.HasIndex(i) ? Numbers::ParseInt(parts[i]).value_or(0) : 0; };
        if (number(0) < 1 || number(1) < 1) throw Error(Format("\"{}\" is no reward", reward));
        if (int* balance = coins.Get(number(0)))
            Add(*balance, number(1));
        else
            GrantProp(call, number(0), number(1), number(2));
    }
    return reward;
}

void SpendDiamonds(Call& call, int count) {
    if (count < 0) throw Refusal("This price is not valid.");
    if (count > call.account.diamond) throw Refusal("You don't have enough diamonds.");
    call.account.diamond -= count;
    DailyTasks::Count(call, DailyTasks::ConsumeDiamond, count);
}

void SpendTicket(Call& call, int ticketType) {
    if (ticketType != 0) return SpendVideoTicket(call);
    Account& account = call.account;
    if (account.ticket < 1) throw Refusal("You don't have enough tickets.");
    if (account.ticket == call.world.rules.mostRecoveredTickets) account.LastFreeTicketTime = call.now;
    --account.ticket;
    DailyTasks::Count(call, DailyTasks::ConsumeTicket, 1);
}

void SpendProp(Call& call, int propId, int expireTime, int count) {
    List<DataProp>& props = call.account.propList;
    const int index = IndexOfProp(call.account, propId, expireTime);
    if (index < 0 || count < 1 || props[index].propNum < count) throw Refusal("You don't have this item.");
    if (expireTime > 0 && expireTime <= call.now) throw Refusal("This item has expired.");
    props[index].propNum -= count;
    if (props[index].propNum == 0) props.RemoveAt(index);
}

} // namespace Zandrel::Service::Wallet

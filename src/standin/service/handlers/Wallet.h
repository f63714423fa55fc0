#pragma once

#include "standin/service/handlers/Handler.h"

/// Paying and being paid. Whatever the player cannot afford is refused.
namespace Zandrel::Service::Wallet {

enum EProp {
    Diamond = 1,
    Ticket = 2,
    RCoin = 3,
    DayPass = 101,
    ChoicePass = 102,
    OutfitPass = 103,
    DiscountPass = 104,
    UniversalDayPass = 108
};

/// Adds to a balance, which stops at the largest count the wire carries rather than turning negative.
void Credit(int& balance, int64_t count);
/// Pays "prop,count[,hours]|...", and gives the same text back for the reply.
std::string Grant(Call& call, const std::string& reward);
void SpendDiamonds(Call& call, int count);
/// R coins spent on anything the player buys with them; every such spend counts toward the rebate.
void SpendRCoins(Call& call, int count);
/// A reading ticket for the type 0, else one of the day's video tickets.
void SpendTicket(Call& call, int ticketType);
void SpendProp(Call& call, int propId, int expireTime, int count);

} // namespace Zandrel::Service::Wallet

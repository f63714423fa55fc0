#pragma once

#include "standin/service/handlers/Handler.h"

/// The piggy bank of diamonds that paid choices fill, and that the player buys out once it holds some.
namespace Zandrel::Service::DiamondBank {

/// Puts what a paid choice cost into the player's bank, up to its raised capacity. Gives what went in.
int Fill(Call& call, int diamonds);
/// Refuses an order of a bank's top-up unless it is the player's current bank and holds diamonds.
void CheckOrder(const Call& call, int payId);
/// Whether this top-up buys a bank.
bool IsBankTopUp(const Call& call, int payId);
/// Pays the bank's diamonds into the wallet and starts the next bank, empty. Gives the next bank's id.
int PayOut(Call& call);

} // namespace Zandrel::Service::DiamondBank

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
/// Notes in an order of a bank which bank it buys, what that bank holds now and how many banks came before it.
void NoteOrder(Call& call, Json& extend);
/// Pays the bank's diamonds into the wallet, at least what it held when the order was made, and starts the next bank,
/// empty. Each bank is paid out once: an order of a bank that another order has opened since (the last bank starts
/// again under the same number) is refused with 125 and pays nothing, as is an order that noted no bank while the
/// player's bank is not its top-up's or is empty. Gives the next bank's id.
int PayOut(Call& call, int payId, const Json& order);

} // namespace Zandrel::Service::DiamondBank

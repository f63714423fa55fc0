#pragma once

#include "standin/service/handlers/Handler.h"

/// The ladder of packages (the tables `gradient` and `gradient_box`), taken strictly in order while its hours last.
/// The account's `gradientGiftNum` is group × 10000 + the last package taken; free packages are claimed with 289,
/// paid ones bought through the store as top-ups of award type 8.
namespace Zandrel::Service::Ladder {

constexpr int AwardType = 8;

/// Whether this top-up sells a package of a ladder.
bool IsLadderTopUp(const Call& call, int payId);
/// The ladder's notes are the service's alone: an order of any product drops what the client sent under their names,
/// which would otherwise count as a package taken.
void DropNotes(Json& extend);
/// Refuses an order for a package that is not the player's next one, or once the ladder has closed; otherwise notes
/// the package and its rewards in the order's parameters, whatever the client sent there.
void TakeOrder(const Call& call, int payId, Json& extend);
/// Pays the ordered package's rewards as noted and its chest, and moves the ladder on to it while it is still the next
/// one. A package is paid once in the cycle it was ordered in: the receipt of one that another order has taken is
/// refused with 125.
/// `extend` gets what was paid and, as "num", where the ladder stands. False where the ladder no longer holds the
/// ordered package.
bool Grant(Call& call, Json& extend);

} // namespace Zandrel::Service::Ladder

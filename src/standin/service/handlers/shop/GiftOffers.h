#pragma once

#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {
struct PriceRow;
}

/// The offers that the service picks for a player and sells through the store: the exclusive gift of the day, the
/// keepsake boxes of the life-cycle gift and the general gifts. Orders of their products are refused unless the
/// player is offered them now; their grants count the purchase.
namespace Zandrel::Service::GiftOffers {

/// Refuses the order of an offer's product that the player may not buy now. May note in `extend` which offer it was.
void CheckOrder(Call& call, const PriceRow& row, Json& extend);
/// Credits what an offer's product gives beyond its row, counts the purchase and tells the client in `extend`.
void Grant(Call& call, const PriceRow& row, Json& extend);
/// At sign-in: a gift of an earlier day gives way to today's, as the daily refresh would.
void RollExclusive(Call& call);
/// At sign-in: a general gift of a cycle that is over is told no more, so that the next cycle offers it again.
void RollGeneral(Call& call);

} // namespace Zandrel::Service::GiftOffers

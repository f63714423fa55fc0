#pragma once

#include "standin/service/handlers/shop/ShopCatalogue.h"

/// The new player's one-time bundle of choice passes: the card is chosen first (514), then bought through the store.
namespace Zandrel::Service::BreakIce {

/// Whether this id is a card of any break-ice row.
bool IsCard(const Call& call, int payId);
/// Refuses a card's order once the offer is bought, or when it is not the card the player chose.
void CheckOrder(Call& call, const PriceRow& row);
/// Refuses, with 125, a card's receipt once another order has bought the offer.
void CheckPaid(const Call& call, const PriceRow& row);
/// A card bought ends the offer.
void Grant(Call& call, const PriceRow& row);

} // namespace Zandrel::Service::BreakIce

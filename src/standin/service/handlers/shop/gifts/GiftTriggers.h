#pragma once

#include "standin/service/handlers/shop/ShopCatalogue.h"

/// The state of the targeted gifts of the newer model: one text that the client writes whole (202), whose first entry,
/// the base text, is the service's own.
namespace Zandrel::Service::GiftTriggers {

/// The player's text for the user information, with the service's base text in front.
std::string Describe(const Call& call);
/// Refuses an order for a package of these offers once it is bought (the ice-break gift's once either stage is), or
/// for a player of another model but the single gift that model offers. Which offer is on, and when, is the client's
/// saved state, so it is not checked.
void CheckOrder(const Call& call, const PriceRow& row);
/// Refuses, with 125, the receipt of such a package that another order has paid for since this one was made.
void CheckPaid(const Call& call, const PriceRow& row);

} // namespace Zandrel::Service::GiftTriggers

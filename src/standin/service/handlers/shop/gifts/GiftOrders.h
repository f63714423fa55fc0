#pragma once

#include "standin/service/handlers/shop/ShopCatalogue.h"

/// Where each kind of gift adds its own rules to a store purchase: one line for each kind in GiftOrders.cpp.
namespace Zandrel::Service::GiftOrders {

/// Refuses an order for a gift that is not the player's to buy now; notes in `extend` what a gift's order pays.
void Check(Call& call, const PriceRow& row, Json& extend);
/// What a gift's order pays: the package noted when it was made, else the row's as it stands.
std::string AwardOf(const PriceRow& row, const Json& extend);
/// Refuses, with 125, the receipt of a gift sold once that another order has paid for: it pays nothing and its order
/// stays open. Before anything of the order is paid.
void CheckPaid(const Call& call, const PriceRow& row);
/// What a granted order changes beyond the row's awards, once; `extend` is what the client reads back.
void Grant(Call& call, const PriceRow& row, Json& extend);

} // namespace Zandrel::Service::GiftOrders

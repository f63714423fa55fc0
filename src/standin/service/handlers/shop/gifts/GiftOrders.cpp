#include "standin/service/handlers/shop/gifts/GiftOrders.h"

#include "standin/service/handlers/shop/gifts/BreakIce.h"
#include "standin/service/handlers/shop/gifts/GiftTriggers.h"

namespace Zandrel::Service::GiftOrders {

void Check(Call& call, const PriceRow& row, const Json& extend) {
    BreakIce::CheckOrder(call, row);
    GiftTriggers::CheckOrder(call, row);
}

void Grant(Call& call, const PriceRow& row, Json& extend) {
    BreakIce::Grant(call, row);
}

} // namespace Zandrel::Service::GiftOrders

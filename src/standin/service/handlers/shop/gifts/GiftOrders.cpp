#include "standin/service/handlers/shop/gifts/GiftOrders.h"

#include "standin/service/handlers/shop/gifts/BreakIce.h"
#include "standin/service/handlers/shop/gifts/GiftTriggers.h"

namespace Zandrel::Service::GiftOrders {
namespace {

/// A gift order's note of the package it pays, as the gift table had it when the order was made.
constexpr std::string_view AwardMark = "giftAward";

} // namespace

void Check(Call& call, const PriceRow& row, Json& extend) {
    BreakIce::CheckOrder(call, row);
    GiftTriggers::CheckOrder(call, row);
    // The note is the service's alone, whatever the client sent under its name.
    extend.AsObject().Remove(std::string(AwardMark));
    if (row.isGift) extend.AsObject().Set(std::string(AwardMark), row.awardStr);
}

std::string AwardOf(const PriceRow& row, const Json& extend) {
    return row.isGift && extend.IsObject() && extend.Contains(AwardMark) ? extend[AwardMark].AsString() : row.awardStr;
}

void CheckPaid(const Call& call, const PriceRow& row) {
    BreakIce::CheckPaid(call, row);
    GiftTriggers::CheckPaid(call, row);
}

void Grant(Call& call, const PriceRow& row, Json& extend) {
    BreakIce::Grant(call, row);
}

} // namespace Zandrel::Service::GiftOrders

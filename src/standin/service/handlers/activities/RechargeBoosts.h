#pragma once

#include "standin/service/handlers/Handler.h"

/// The two activities that boost top-ups, the rebate (1) and the double (2). Each parameter entry of one begins with
/// "item,...": the top-up's pay id and, third for the rebate and second for the double, the entry's quota of purchases.
/// An entry whose count is below its quota boosts a purchase of its item by the item's first reward number, which the
/// ticket window shows as the pack's extra. The player's record counts every purchase of an entry's item while the
/// activity runs, entry by entry, in its `process` as the client reads it; a `resetType` of 1 counts afresh each UTC
/// day. As on the client, the activity of a type is the last of that type in the list.
namespace Zandrel::Service::RechargeBoosts {

/// A boost of a purchase: which activity, entry and day of its counts it is of, as a text, and the entry's quota, which
/// the orders that it boosts take as their receipts pay them.
struct Boost {
    std::string which;
    int quota = 0;
};

/// The boost that a running activity gives the next purchase of the item, the rebate first; none without one.
std::optional<Boost> BoostOf(Call& call, int payId);
/// A purchase of the item paid now, counted into each running activity.
void Count(Call& call, int payId);
/// The daily counts that belong to an earlier day started afresh, so that the user information carries today's.
void Roll(Call& call);

} // namespace Zandrel::Service::RechargeBoosts

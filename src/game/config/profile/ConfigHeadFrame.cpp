/*
 * Reads a row's price from the column that its CostText returns, splitting the text anew at each
 * call.
 */
#include "game/config/profile/ConfigHeadFrame.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {

int ConfigPricedRow::GetCostType() const {
    const List<int> cost = GetCost();
    // "5,200" gives type 5 and count 200. "-1" has no second number and gives 0 for both, so a
    // free row is told by IsFree.
    return cost.Count() < 2 ? 0 : cost[0];
}

int ConfigPricedRow::GetCostCount() const {
    const List<int> cost = GetCost();
    return cost.Count() < 2 ? 0 : cost[1];
}

List<int> ConfigPricedRow::GetCost() const {
    return UtilString::SplitToInt(CostText(), ',');
}

bool ConfigPricedRow::IsFree() const {
    return CostText() == "-1";
}

const std::string& ConfigHeadFrame::CostText() const {
    return costNew;
}

Shared<ConfigHeadFrame> ConfigFrameList::GetFrameById(int id) const {
    return FindBy(&ConfigHeadFrame::frameId, id);
}

} // namespace Zandrel

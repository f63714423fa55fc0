/*
 * Turns an offer's three text cells into tiers when the row is linked, so GetIceItemList only
 * hands out what is ready.
 */
#include "game/config/offers/ConfigBreakIce.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {

void ConfigBreakIce::LinkInfo() {
    m_tiers = {GetIceItem(layer1), GetIceItem(layer2), GetIceItem(layer3)};
}

Shared<IceItem> ConfigBreakIce::GetIceItem(std::string_view layer) const {
    const List<int> numbers = UtilString::SplitToInt(layer, ',');
    // "5,20,301" gives rewardNum 5, discount 20 and payId 301; further numbers are ignored.
    if (numbers.Count() >= 3) return MakeShared<IceItem>(numbers[0], numbers[1], numbers[2]);
    Log::Error("破冰配置不正确{}", id);
    return nullptr;
}

const List<Shared<IceItem>>& ConfigBreakIce::GetIceItemList() const {
    return m_tiers;
}

} // namespace Zandrel

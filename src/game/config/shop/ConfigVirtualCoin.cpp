/*
 * Finds a currency by its prop id and chooses the sprite for an amount.
 */
#include "game/config/shop/ConfigVirtualCoin.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {

std::string ConfigVirtualCoin::GetIcon(const List<int>& prop) const {
    if (count.empty() || icon2.empty() || prop.Count() < 2) return icon;
    const List<std::string> icons = UtilString::SplitStr2Arr(icon2, ',');
    // With "100,500", an amount of 300 takes the second sprite; 900 exceeds both limits and takes
    // the last.
    const int step = UtilString::SplitToInt(count, ',').FindIndex([&](int most) { return most >= prop[1]; });
    return icons.HasIndex(step) ? icons[step] : icons.back();
}

Shared<ConfigVirtualCoin> ConfigVirtualCoinList::GetPropById(int propId) const {
    return FindBy(&ConfigVirtualCoin::propId, propId);
}

} // namespace Zandrel

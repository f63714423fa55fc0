/*
 * Finds the row of an R coin item by `itemId`.
 */
#include "game/config/shop/ConfigRMoneyShop.h"

namespace Zandrel {

Shared<ConfigRMoneyShop> ConfigRMoneyShopList::GetConfig(int itemId) const {
    return FindBy(&ConfigRMoneyShop::itemId, itemId);
}

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"
#include "game/shop/EVipSourceType.h"

namespace Zandrel {

/// The ways into the shop.
// TODO(shop): idle.
class ShopLogic : public Object {
public:
    int DiamondExchangeRCoinRate = 0;
    /// The VIP page. `onHide` hears 1 when the player bought.
    void ShowBuyVipWindow(int showType, Action<int> onHide, bool flyAnimation, EVipSourceType source);
};

} // namespace Zandrel

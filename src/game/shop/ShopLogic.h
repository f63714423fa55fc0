#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The ways into the shop.
// TODO(shop): idle.
class ShopLogic : public Object {
public:
    int DiamondExchangeRCoinRate = 0;
};

} // namespace Zandrel

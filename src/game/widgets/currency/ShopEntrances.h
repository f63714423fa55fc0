#pragma once

#include "game/shop/EVipSourceType.h"

namespace Zandrel {

/// The two shops, as the currency widgets open them.
namespace ShopEntrances {

void OpenDiamondShop(EVipSourceType source, Action<> shown = {});
void OpenRShop(EVipSourceType source, bool slidesBarIn, Action<> shown = {});

} // namespace ShopEntrances

} // namespace Zandrel

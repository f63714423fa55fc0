#include "game/widgets/currency/ShopEntrances.h"

#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

void ShopEntrances::OpenDiamondShop(EVipSourceType source, Action<> shown) {
    if (const auto shop = UI::Get()->GetWindow<UIShopWindow>()) shop->ShowWindow({}, source, shown, true, {});
}

void ShopEntrances::OpenRShop(EVipSourceType source, bool slidesBarIn, Action<> shown) {
    if (const auto shop = UI::Get()->GetWindow<UIRShopWindow>())
        shop->ShowWindow(EShopShort::DIAMOND, {}, source, shown, slidesBarIn, {});
}

} // namespace Zandrel

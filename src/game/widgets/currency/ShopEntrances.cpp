#include "game/widgets/currency/ShopEntrances.h"

#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// A shop opened from the bar of a shop on screen goes back where that one would have: over the lobby, the lobby's
/// own bar slides in again.
Action<> BackOfShownShop() {
    if (const auto shop = UI::Get()->FindVisibleWindow<UIShopWindow>()) return shop->BackCallBack();
    if (const auto shop = UI::Get()->FindVisibleWindow<UIRShopWindow>()) return shop->BackCallBack();
    return {};
}

} // namespace

void ShopEntrances::OpenDiamondShop(EVipSourceType source, Action<> shown) {
    if (const auto shop = UI::Get()->GetWindow<UIShopWindow>())
        shop->ShowWindow({}, source, shown, true, BackOfShownShop());
}

void ShopEntrances::OpenRShop(EVipSourceType source, bool slidesBarIn, Action<> shown) {
    if (const auto shop = UI::Get()->GetWindow<UIRShopWindow>())
        shop->ShowWindow(EShopShort::DIAMOND, {}, source, shown, slidesBarIn, BackOfShownShop());
}

} // namespace Zandrel

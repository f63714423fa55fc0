#include "game/shop/ShopLogic.h"

namespace Zandrel {

void ShopLogic::ShowBuyVipWindow(int showType, Action<int> onHide, bool flyAnimation, EVipSourceType source) {
    // TODO(shop): the VIP page. Until it exists it closes at once, and nothing is bought.
    onHide(0);
}

} // namespace Zandrel

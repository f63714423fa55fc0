#include "game/shop/FreeLoaderGiftItem.h"

namespace Zandrel {

REGISTER_COMPONENT(FreeLoaderGiftItem)

void FreeLoaderGiftItem::InitGift(int giftId, Action<int> onBuy) {
    m_giftId = giftId;
    m_onBuy = std::move(onBuy);
    // Nothing to show or sell yet.
    OwnNode().SetActive(false);
}

} // namespace Zandrel

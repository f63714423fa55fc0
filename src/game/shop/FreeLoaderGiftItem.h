#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// One gift pack on offer to a player who has never paid: its picture, contents and price, bought through the store.
// TODO(shop): the pack's contents and price from the gift tables, and its purchase. Until then the card stays empty
// and hidden, and never reports a purchase.
class FreeLoaderGiftItem : public Component {
public:
    /// `onBuy` gets the purchase's result, 1 when bought.
    void InitGift(int giftId, Action<int> onBuy);
    int GiftId() const { return m_giftId; }

private:
    int m_giftId = 0;
    Action<int> m_onBuy;
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigGift;

/// One gift pack of the reading screen's ad-choice gift window: its price and the counts of its first two rewards,
/// bought through the store. Its window hides at the tap, before the purchase ends.
class FreeLoaderGiftItem : public Component {
public:
    /// `onBuy` gets the purchase's result, 1 when bought.
    void InitGift(int giftId, Action<int> onBuy);
    void OnClick();
    void OnBuyGift(int result);
    int GiftId() const { return m_giftId; }

protected:
    void OnCreated() override;

private:
    Ref<Label> txtPrice, txtCount1, txtCount2;
    Ref<Node> imgGift;
    Ref<Button> btnBuy;
    FIELDS(FreeLoaderGiftItem, txtPrice, txtCount1, txtCount2, imgGift, btnBuy)

    int m_giftId = 0;
    Shared<ConfigGift> m_gift;
    Action<int> m_onBuy;
};

} // namespace Zandrel

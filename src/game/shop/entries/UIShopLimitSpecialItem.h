#pragma once

#include "game/kernel/Prelude.h"
#include "game/shop/EShopLimtiSpecial.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigGift;

/// A shop page's entry of the ice-break, a limit or the newer gift: its picture and price while the gift is on
/// offer; a tap opens the gift's window.
class UIShopLimitSpecialItem : public Component {
public:
    void InitItem(Shared<ConfigGift> gift, EShopLimtiSpecial shopType, int index);
    void RefreshShow();
    void OnClickItem();
    /// The picture of the kind, in the language atlas.
    static std::string SpriteName(EShopLimtiSpecial shopType, int index);

    Ref<Image> imgBg;
    Ref<Label> txtPrice;
    Ref<Button> imgItem;
    FIELDS(UIShopLimitSpecialItem, imgBg, txtPrice, imgItem)

private:
    void OnCreated() override;

    Shared<ConfigGift> m_Gift;
    EShopLimtiSpecial m_ShopType = EShopLimtiSpecial::Icebreak;
    int m_iIndex = 0;
};

/// What the entries ask of the gift offers (`UIGiftLogic` of this login); nothing is on offer before it exists.
namespace ShopSpecialOffers {
Shared<ConfigGift> IceBreakGift();
bool IsIceBreakEnable();
Shared<ConfigGift> NewerGift();
bool IsNewGiftEnable();
Shared<ConfigGift> LimitGift(int index);
bool IsLimitGiftBuyable(const Shared<ConfigGift>& gift);
void ShowWindow(EShopLimtiSpecial shopType);
} // namespace ShopSpecialOffers

} // namespace Zandrel

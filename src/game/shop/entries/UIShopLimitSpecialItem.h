#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigGift;

/// The kinds of limited special entries on a shop page.
enum class EShopLimtiSpecial { Icebreak = 0, LimitGift = 1, NewerGift = 2, Count = 3 };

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

/// What the entries ask of the gift offers.
// TODO(shop): UIGiftLogic's GetIceBreakGift, IsIceBreakEnable, GetNewerGift, IsNewGiftEnable, m_limitGiftConfigs,
// IsLimitGiftBuyable and its Show…Window (source Shop, second source "limit_special") once the gift offers land.
// Until then nothing is on offer, so the entries hide and a tap opens nothing.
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

#include "game/shop/entries/UIShopLimitSpecialItem.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/shop/ConfigGift.h"
#include "game/platform/TATools.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {
namespace {

struct KindRow {
    const char* buttonName;
};
constexpr KindRow s_kinds[] = {{"shop_IceBreak"}, {"shop_LimitGift"}, {"shop_NewerGift"}};

} // namespace

REGISTER_COMPONENT(UIShopLimitSpecialItem)

void UIShopLimitSpecialItem::OnCreated() {
    Component::OnCreated();
    imgItem->onClick.Add(this, &UIShopLimitSpecialItem::OnClickItem);
}

void UIShopLimitSpecialItem::InitItem(Shared<ConfigGift> gift, EShopLimtiSpecial shopType, int index) {
    m_Gift = std::move(gift);
    m_ShopType = shopType;
    m_iIndex = index;
    RefreshShow();
}

std::string UIShopLimitSpecialItem::SpriteName(EShopLimtiSpecial shopType, int index) {
    switch (shopType) {
        case EShopLimtiSpecial::Icebreak: return "shop_btn_starter_pack_en";
        case EShopLimtiSpecial::LimitGift: return Format("shop_btn_limited_special_packs{0}_en", index + 1);
        case EShopLimtiSpecial::NewerGift: return "shop_btn_one_time_offer_en";
        default: return "";
    }
}

void UIShopLimitSpecialItem::RefreshShow() {
    if (!m_Gift) {
        if (m_ShopType == EShopLimtiSpecial::Icebreak) m_Gift = ShopSpecialOffers::IceBreakGift();
        if (m_ShopType == EShopLimtiSpecial::NewerGift) m_Gift = ShopSpecialOffers::NewerGift();
        GetNode()->SetActive(false);
        return;
    }
    if (const auto sprite =
            UIAtlasMgr::Get()->GetSpriteByName(SpriteName(m_ShopType, m_iIndex), EAtlasType::MulLanguage)) {
        imgBg->SetSprite(sprite);
        imgBg->SetNativeSize();
    }
    bool shown = false;
    switch (m_ShopType) {
        case EShopLimtiSpecial::Icebreak:
            m_Gift = ShopSpecialOffers::IceBreakGift();
            shown = ShopSpecialOffers::IsIceBreakEnable();
            break;
        case EShopLimtiSpecial::NewerGift:
            m_Gift = ShopSpecialOffers::NewerGift();
            shown = ShopSpecialOffers::IsNewGiftEnable();
            break;
        case EShopLimtiSpecial::LimitGift:
            m_Gift = ShopSpecialOffers::LimitGift(m_iIndex);
            shown = ShopSpecialOffers::IsLimitGiftBuyable(m_Gift);
            break;
        default: break;
    }
    GetNode()->SetActive(shown && m_Gift);
    if (m_Gift) txtPrice->SetLiteralText(m_Gift->GetShowPrice());
}

// Reported whether or not a window opened.
void UIShopLimitSpecialItem::OnClickItem() {
    const int kind = int(m_ShopType);
    if (kind < 0 || kind >= int(EShopLimtiSpecial::Count)) return;
    const bool onOffer = m_ShopType == EShopLimtiSpecial::Icebreak    ? ShopSpecialOffers::IsIceBreakEnable()
                         : m_ShopType == EShopLimtiSpecial::NewerGift ? ShopSpecialOffers::IsNewGiftEnable()
                                                                      : ShopSpecialOffers::IsLimitGiftBuyable(m_Gift);
    if (onOffer) ShopSpecialOffers::ShowWindow(m_ShopType);
    TATools::SendBtnClick(s_kinds[kind].buttonName);
}

// The gift offers, idle

Shared<ConfigGift> ShopSpecialOffers::IceBreakGift() {
    return nullptr;
}

bool ShopSpecialOffers::IsIceBreakEnable() {
    return false;
}

Shared<ConfigGift> ShopSpecialOffers::NewerGift() {
    return nullptr;
}

bool ShopSpecialOffers::IsNewGiftEnable() {
    return false;
}

Shared<ConfigGift> ShopSpecialOffers::LimitGift(int index) {
    return nullptr;
}

bool ShopSpecialOffers::IsLimitGiftBuyable(const Shared<ConfigGift>& gift) {
    return false;
}

void ShopSpecialOffers::ShowWindow(EShopLimtiSpecial shopType) {}

} // namespace Zandrel

/*
 * Draws the shop button of one special offer, and wraps the gift logic in static helpers that cope
 * with its absence. InitItem stores the gift, kind and index; RefreshShow then picks the picture,
 * reads the gift again and shows the button only while the offer is open. A tap asks the same
 * helpers once more, because the offer may have ended since the last refresh. ShopSpecialOffers
 * keeps no state and looks the logic up at each call.
 */
#include "game/shop/entries/UIShopLimitSpecialItem.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/platform/TATools.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/UIGiftLogic.h"

namespace Zandrel {
namespace {

struct KindRow {
    const char* buttonName;
};
// Indexed by the numeric value of EShopLimtiSpecial, so the rows must stay in the enum's order,
// with one for each value below Count.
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

// Limited packs are indexed from 0 but their pictures are numbered from 1: index 0 gives
// shop_btn_limited_special_packs1_en. An unknown kind gives an empty name.
std::string UIShopLimitSpecialItem::SpriteName(EShopLimtiSpecial shopType, int index) {
    switch (shopType) {
        case EShopLimtiSpecial::Icebreak: return "shop_btn_starter_pack_en";
        case EShopLimtiSpecial::LimitGift: return Format("shop_btn_limited_special_packs{0}_en", index + 1);
        case EShopLimtiSpecial::NewerGift: return "shop_btn_one_time_offer_en";
        default: return "";
    }
}

void UIShopLimitSpecialItem::RefreshShow() {
    // A button without a gift stays hidden for this pass. The two kinds that have a single gift
    // look it up here, and a later refresh carries on from it.
    if (!m_Gift) {
        if (m_ShopType == EShopLimtiSpecial::Icebreak) m_Gift = ShopSpecialOffers::IceBreakGift();
        if (m_ShopType == EShopLimtiSpecial::NewerGift) m_Gift = ShopSpecialOffers::NewerGift();
        GetNode()->SetActive(false);
        return;
    }
    if (const auto sprite =
            UIAtlasMgr::Get()->GetSpriteByName(SpriteName(m_ShopType, m_iIndex), EAtlasType::MulLanguage)) {
        // The size is taken after the sprite is set, so it fits the new picture. When no sprite is
        // found, the button keeps the picture and size it had.
        imgBg->SetSprite(sprite);
        imgBg->SetNativeSize();
    }
    bool shown = false;
    switch (m_ShopType) {
        case EShopLimtiSpecial::Icebreak:
            // Read again at each refresh, so the gift handed to InitItem gives way to the logic's
            // present one.
            m_Gift = ShopSpecialOffers::IceBreakGift();
            shown = ShopSpecialOffers::IsIceBreakEnable();
            break;
        case EShopLimtiSpecial::NewerGift:
            m_Gift = ShopSpecialOffers::NewerGift();
            shown = ShopSpecialOffers::IsNewGiftEnable();
            break;
        case EShopLimtiSpecial::LimitGift:
            // Fetched before the check that uses it. An index past the configured gifts gives
            // null, which counts as not buyable and hides the button.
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
    // Guards the lookup in s_kinds below: a value of -1 or Count has no row there.
    if (kind < 0 || kind >= int(EShopLimtiSpecial::Count)) return;
    const bool onOffer = m_ShopType == EShopLimtiSpecial::Icebreak    ? ShopSpecialOffers::IsIceBreakEnable()
                         : m_ShopType == EShopLimtiSpecial::NewerGift ? ShopSpecialOffers::IsNewGiftEnable()
                                                                      : ShopSpecialOffers::IsLimitGiftBuyable(m_Gift);
    // Goes by the kind alone, so the window is not told which gift this button holds.
    if (onOffer) ShopSpecialOffers::ShowWindow(m_ShopType);
    TATools::SendBtnClick(s_kinds[kind].buttonName);
}

// The gift offers

namespace {

// Looked up afresh each time and null while the manager or its gift logic is absent. Callers then
// report no gift or a closed offer.
UIGiftLogic* Gifts() {
    const auto logics = LogicMgr::Get();
    return logics && logics->m_GiftLogic ? &*logics->m_GiftLogic : nullptr;
}

constexpr std::string_view SecondSource = "limit_special";

} // namespace

Shared<ConfigGift> ShopSpecialOffers::IceBreakGift() {
    return Gifts() ? Gifts()->GetIceBreakGift() : nullptr;
}

bool ShopSpecialOffers::IsIceBreakEnable() {
    return Gifts() && Gifts()->IsIceBreakEnable();
}

Shared<ConfigGift> ShopSpecialOffers::NewerGift() {
    return Gifts() ? Gifts()->GetNewerGift() : nullptr;
}

bool ShopSpecialOffers::IsNewGiftEnable() {
    return Gifts() && Gifts()->IsNewGiftEnable();
}

// The index is a position in the logic's list of limited gifts, checked here so that callers may
// pass one that is out of range.
Shared<ConfigGift> ShopSpecialOffers::LimitGift(int index) {
    if (!Gifts() || !Gifts()->m_limitGiftConfigs.HasIndex(index)) return nullptr;
    return Gifts()->m_limitGiftConfigs[index];
}

bool ShopSpecialOffers::IsLimitGiftBuyable(const Shared<ConfigGift>& gift) {
    return gift && Gifts() && Gifts()->IsLimitGiftBuyable(gift);
}

// Does nothing without the gift logic or for a kind not listed. All three windows get the shop as
// their source and the same second source.
void ShopSpecialOffers::ShowWindow(EShopLimtiSpecial shopType) {
    UIGiftLogic* gifts = Gifts();
    if (!gifts) return;
    const std::string second(SecondSource);
    switch (shopType) {
        case EShopLimtiSpecial::Icebreak: gifts->ShowIceBreakWindow(EGiftSourceType::Shop, {}, {}, second); break;
        case EShopLimtiSpecial::LimitGift: gifts->ShowLimitGiftWindow(EGiftSourceType::Shop, {}, {}, second); break;
        case EShopLimtiSpecial::NewerGift: gifts->ShowNewGiftWindow(EGiftSourceType::Shop, {}, {}, second); break;
        default: break;
    }
}

} // namespace Zandrel

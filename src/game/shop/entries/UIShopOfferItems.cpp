/*
 * Fills two small shop components, each an icon with a count label drawn at its own fixed size,
 * from values the caller passes.
 */
#include "game/shop/entries/UIShopOfferItems.h"

#include "engine/canvas/text/Label.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIShopGeneralGiftItem)
REGISTER_COMPONENT(UIShopUniversalDayPassLittle)

void UIShopGeneralGiftItem::RefreshShow(const std::string& iconPath, int count) {
    imgIcon->RefreshGeneralGift(iconPath, IconSize);
    txtCount->SetLiteralText(Concat(count));
}

// A reward without a count shows its icon alone.
void UIShopUniversalDayPassLittle::InitShow(const List<int>& reward) {
    // An empty list leaves the icon and count as they were; {5, 3} shows prop 5 with "3".
    if (reward.empty()) return;
    txtCount->SetLiteralText(reward.HasIndex(1) ? Concat(reward[1]) : "");
    icon->RefreshShow(reward, {}, IconSize);
}

} // namespace Zandrel

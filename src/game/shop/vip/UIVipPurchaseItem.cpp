/*
 * Draws one product with its caption, picture and price, and passes taps on with its kind. Init
 * stores the kind first, since InitShow and RefreshShow choose everything by it. A tap does not
 * select the item by itself; the owner does that through SelectItem and UnSelectItem.
 */
#include "game/shop/vip/UIVipPurchaseItem.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EPayItem.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

// Without a row for the product the price is empty text.
std::string PriceOf(EPayItem item) {
    const auto row = Config::Get()->infull_config->GetInfullConfigById(int(item));
    return row ? row->GetShowPrice(false) : "";
}

} // namespace

REGISTER_COMPONENT(UIVipPurchaseItem)

void UIVipPurchaseItem::OnCreated() {
    btnItem->onClick.Add(this, &UIVipPurchaseItem::OnClick);
}

void UIVipPurchaseItem::Init(int buyType, Action<int> action) {
    m_iBuyType = buyType;
    m_action = std::move(action);
    InitShow();
}

void UIVipPurchaseItem::InitShow() {
    const bool purchase = m_iBuyType == Purchase;
    txtPurchase->SetText(purchase ? "^text_purchase" : "^text_vip_excitation_confirm");
    txtPurchase->SetUpperCase(true);
    imgPackage->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(
        purchase ? "vip_purchase_btn_purchase" : "vip_purchase_btn_subscribe", EAtlasType::Lobby));
    RefreshShow();
}

void UIVipPurchaseItem::RefreshShow() {
    // The subscription never shows the first-month panel, whatever was bought before.
    const bool firstMonth = m_iBuyType == Purchase && !LogicMgr::Get()->m_ShopLogic->IsFirstVipBought();
    panelFirstMonth->SetActive(firstMonth);
    if (m_iBuyType == Subscribe)
        cost = PriceOf(EPayItem::VipSubscription);
    else if (firstMonth) {
        // The first month's price becomes the cost, and the regular month's price is shown struck
        // out as the origin.
        cost = PriceOf(EPayItem::FirstVip);
        txtOrigin->SetMarkup(UtilUI::StruckPrice(PriceOf(EPayItem::VIP)));
    } else
        cost = PriceOf(EPayItem::VIP);
    txtCost->SetLiteralText(cost);
}

void UIVipPurchaseItem::OnClick() {
    // Calling a copy keeps the callable valid if the handler calls Init again on this item.
    const Action<int> tapped = m_action;
    tapped(m_iBuyType);
}

void UIVipPurchaseItem::SelectItem() {
    imgArrow->SetActive(true);
}

void UIVipPurchaseItem::UnSelectItem() {
    imgArrow->SetActive(false);
}

bool UIVipPurchaseItem::IsSelected() const {
    // The arrow's active state is the selection's only record, so hiding it for another reason
    // would also deselect the item.
    return imgArrow->IsActiveSelf();
}

bool UIVipPurchaseItem::IsUseSpecialFont() {
    const auto row = Config::Get()->infull_config->GetInfullConfigById(int(EPayItem::VIP));
    const std::string currency = row ? row->localCurrency : "";
    // A missing row or an empty currency counts as writable.
    return currency.empty() || Constant::CURRENCY_COMPARISON_TABLE.Contains(currency);
}

} // namespace Zandrel

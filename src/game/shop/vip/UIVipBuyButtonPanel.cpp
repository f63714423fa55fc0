/*
 * Keeps two product items, their notes and the buy controls in step. Taps and the starting choice
 * go out through the callback given to InitPurchaseItem, and the selection comes back in through
 * OnClickPurchaseItem. The VIP state is drawn separately by UpdateVipRemainTimeShow.
 */
#include "game/shop/vip/UIVipBuyButtonPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/EPayItem.h"
#include "game/shop/vip/UIVipPurchaseItem.h"

namespace Zandrel {

REGISTER_COMPONENT(UIVipBuyButtonPanel)

void UIVipBuyButtonPanel::InitPurchaseItem(Action<int> onClick) {
    purchaseItem->Init(UIVipPurchaseItem::Purchase, onClick);
    subscribeItem->Init(UIVipPurchaseItem::Subscribe, onClick);
    // This only reports the starting choice. The arrows and notes change when the receiver calls
    // OnClickPurchaseItem.
    onClick(UIVipPurchaseItem::Subscribe);
    const auto& rows = *Config::Get()->infull_config;
    // If the product has no row in the configuration, its note keeps the text it had.
    if (const auto subscription = rows.GetInfullConfigById(int(EPayItem::VipSubscription)))
        txtNote->SetText("^new_vip_tip2", subscription->GetShowPrice(false));
    if (const auto month = rows.GetInfullConfigById(int(EPayItem::VIP)))
        txtNote1->SetText("^new_vip_tip3", month->GetShowPrice(false));
}

void UIVipBuyButtonPanel::OnClickPurchaseItem(int buyType) {
    // A kind other than 1 or 2 leaves the current selection as it is.
    if (buyType != UIVipPurchaseItem::Purchase && buyType != UIVipPurchaseItem::Subscribe) return;
    const bool subscribe = buyType == UIVipPurchaseItem::Subscribe;
    (subscribe ? subscribeItem : purchaseItem)->SelectItem();
    (subscribe ? purchaseItem : subscribeItem)->UnSelectItem();
    panelSubscribeNote->SetActive(subscribe);
    panelPurchaseNode->SetActive(!subscribe);
}

void UIVipBuyButtonPanel::UpdateVipRemainTimeShow() {
    DataCenterUser& user = UserData();
    const bool isVip = user.IsVip();
    if (isVip) txtHave->SetLiteralText(user.GetVipRemainTimeStr());
    imgHave->SetActive(isVip);
    btnBuy->OwnNode().SetActive(!isVip);
    imgDay->SetActive(!isVip);
    txtDay->OwnNode().SetActive(!isVip);
}

} // namespace Zandrel

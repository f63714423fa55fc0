#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class UIVipPurchaseItem;

/// The VIP page's choice of product and its buy button; for a VIP, the time left in place of the button. The page
/// has two: one at the top, and one that floats at the bottom once the top one has scrolled away.
class UIVipBuyButtonPanel : public Component {
public:
    /// `onClick` hears the kind of the item tapped; the subscription starts selected.
    void InitPurchaseItem(Action<int> onClick);
    void UpdateVipRemainTimeShow();
    /// Marks the item of that kind selected and shows its note.
    void OnClickPurchaseItem(int buyType);
    Ref<Button> BuyButton() const { return btnBuy; }

private:
    Ref<Button> btnBuy;
    Ref<Node> imgHave, imgDay, panelPurchaseNode, panelSubscribeNote;
    Ref<Label> txtHave, txtDay, txtNote, txtNote1, txtBuy;
    Ref<UIVipPurchaseItem> purchaseItem, subscribeItem;
    FIELDS(UIVipBuyButtonPanel, btnBuy, imgHave, imgDay, panelPurchaseNode, panelSubscribeNote, txtHave, txtDay,
           txtNote, txtNote1, txtBuy, purchaseItem, subscribeItem)
};

} // namespace Zandrel

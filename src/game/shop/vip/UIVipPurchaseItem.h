#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

/// One of the VIP page's two products: the month bought once (kind 1: the first month's price while it applies) or
/// the subscription (kind 2).
class UIVipPurchaseItem : public Component {
public:
    static constexpr int Purchase = 1, Subscribe = 2;

    /// `action` hears the kind when the item is tapped.
    void Init(int buyType, Action<int> action);
    void InitShow();
    void RefreshShow();
    void OnClick();
    void SelectItem();
    void UnSelectItem();
    bool IsSelected() const;
    /// The one-month price is in a currency that the page's number font can write.
    static bool IsUseSpecialFont();

    /// The price shown.
    std::string cost;

protected:
    void OnCreated() override;

private:
    Ref<Node> imgArrow, panelFirstMonth;
    Ref<Label> txtCost, txtPurchase, txtOrigin;
    Ref<Image> imgPackage;
    Ref<Button> btnItem;
    FIELDS(UIVipPurchaseItem, imgArrow, panelFirstMonth, txtCost, txtPurchase, txtOrigin, imgPackage, btnItem)

    int m_iBuyType = Purchase;
    Action<int> m_action;
};

} // namespace Zandrel

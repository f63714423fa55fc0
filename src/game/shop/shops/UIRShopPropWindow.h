#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigRMoneyShop;
class UIRShopItem_New;

/// Picks how many of one R-coin row to take, up to what is left and what the player's R coins pay for.
class UIRShopPropWindow : public UIPopupWindow {
public:
    void ShowWindow(const Ref<UIRShopItem_New>& item, const Shared<ConfigRMoneyShop>& config);
    void OnClickLeft();
    void OnClickRight();
    void OnClickMax();
    void OnClickClaim();

protected:
    void OnCreated() override;

private:
    void RefreshShow();
    void RedrawCount();

    Ref<Image> imgIcon;
    Ref<Label> txtItemName, txtPropCount, txtBuyCount, txtPrice, txtLimit, txtNotEnough;
    Ref<Node> panelNotEnough;
    Ref<Button> btnClaim, btnLeft, btnRight, btnMax;
    FIELDS(UIRShopPropWindow, imgIcon, txtItemName, txtPropCount, txtBuyCount, txtPrice, txtLimit, txtNotEnough,
           panelNotEnough, btnClaim, btnLeft, btnRight, btnMax)

    Ref<UIRShopItem_New> m_item;
    Shared<ConfigRMoneyShop> m_config;
    int m_currentCount = 0;
    int m_maxCount = 0;
};

} // namespace Zandrel

#pragma once

#include "game/shop/shops/ArrowHold.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// Changes diamonds into R coins at the rate the service gave.
class UIRShopExchangeWindow : public UIPopupWindow {
public:
    void Show() override;
    void OnClickLeft();
    void OnClickRight();
    void OnClickMax();
    void OnClickExchange();
    void OnClickClose();
    /// Held arrows: the first repeat half a second after the press, then one every 50 ms until the release.
    void OnClickLeftDown();
    void OnClickLeftDowning();
    void OnClickLeftUp();
    void OnClickRightDown();
    void OnClickRightDowning();
    void OnClickRightUp();

protected:
    void OnCreated() override;

private:
    void RedrawCount();

    Ref<Label> txtTip, txtBuyCount, txtPrice, txtNotEnough;
    Ref<Node> objNotEnough;
    Ref<Button> btnLeft, btnRight, btnMax, btnClaim;
    FIELDS(UIRShopExchangeWindow, txtTip, txtBuyCount, txtPrice, txtNotEnough, objNotEnough, btnLeft, btnRight, btnMax,
           btnClaim)

    /// Diamonds chosen, the R coins one of them gives, and the player's diamonds when the window opened.
    int m_curDCount = 1;
    int m_exchangeRate = 50;
    int m_maxCount = 0;
    ArrowHold m_hold;
};

} // namespace Zandrel

#pragma once

#include "game/shop/shops/ArrowHold.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigRMoneyShop;
class UIPropIcon;
class UIRShopItem_New;

/// Picks how many of one R-coin row to take, up to what is left and what the player's R coins pay for. A row for
/// everyone with a VIP price offers VIP beside it; a row with a time window closes once the window has passed.
class UIRShopPropWindow : public UIPopupWindow {
public:
    void ShowWindow(const Ref<UIRShopItem_New>& item, const Shared<ConfigRMoneyShop>& config);
    void OnClickLeft();
    void OnClickRight();
    void OnClickMax();
    void OnClickClaim();
    void OnClickVipClaim();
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
    void OnFrame() override;

private:
    void ShowNote(int propId, int count);
    void RefreshShow();
    void RefreshVipOffer();
    void RefreshLimitNote(const List<std::string>& award);
    /// The time left of a row with a time window; the window closes once it has passed.
    void RefreshRemainTime();
    void RedrawCount();
    void OnBuyVipCB(int result);

    Ref<UIPropIcon> imgIcon;
    Ref<Image> imgBtnClaim;
    Ref<Label> txtItemName, txtPropCount, txtBuyCount, txtPrice, txtLimit, txtNotEnough, txtNotPrice, txtItemDesc,
        txtLimitProp, txtVipPrice;
    Ref<Node> panelNotEnough, panelNote;
    Ref<Button> btnClaim, btnLeft, btnRight, btnMax, btnVipClaim;
    FIELDS(UIRShopPropWindow, imgIcon, imgBtnClaim, txtItemName, txtPropCount, txtBuyCount, txtPrice, txtLimit,
           txtNotEnough, txtNotPrice, txtItemDesc, txtLimitProp, txtVipPrice, panelNotEnough, panelNote, btnClaim,
           btnLeft, btnRight, btnMax, btnVipClaim)

    Ref<UIRShopItem_New> m_item;
    Shared<ConfigRMoneyShop> m_config;
    int m_currentCount = 0;
    int m_maxCount = 0;
    ArrowHold m_hold;
    float m_fDeltaSecondTime = 0;
};

} // namespace Zandrel

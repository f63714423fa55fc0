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

/// One prop of a pack.
class UIRShopGiftItem : public Component {
public:
    void Init(const List<int>& propData);

private:
    Ref<Image> imgIcon;
    Ref<Label> txtCount;
    FIELDS(UIRShopGiftItem, imgIcon, txtCount)
};

/// A pack of the R-coin shop: what it holds, and one bought for R coins.
class UIRShopGiftWindow : public UIPopupWindow {
public:
    static constexpr int Slots = 3;

    void ShowWindow(const Ref<UIRShopItem_New>& item, const Shared<ConfigRMoneyShop>& config);
    void RefreshShow();
    void OnClickClaim();

protected:
    void OnCreated() override;

private:
    bool CanBuy() const;

    Ref<Image> imgGift;
    Ref<Label> txtGiftName, txtPrice, txtNotEnough;
    Ref<Node> panelItemList, profShopItem, panelNotEnough;
    Ref<Button> btnClaim;
    FIELDS(UIRShopGiftWindow, imgGift, txtGiftName, txtPrice, txtNotEnough, panelItemList, profShopItem, panelNotEnough,
           btnClaim)

    Ref<UIRShopItem_New> m_item;
    Shared<ConfigRMoneyShop> m_config;
    List<Ref<UIRShopGiftItem>> m_itemList;
};

} // namespace Zandrel

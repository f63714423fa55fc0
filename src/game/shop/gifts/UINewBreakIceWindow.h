#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct IceItem;

/// One card of the break-ice offer: so many choice passes, their discount and the price of each.
class BreakIceItem : public Component {
public:
    void Refresh(const Shared<IceItem>& config, Action<Ref<BreakIceItem>> selectAction);
    void RefreshSelect(bool isSelect);
    const Shared<IceItem>& GetConfig() const { return config; }
    bool IsSelected() const { return isSelect; }

protected:
    void OnCreated() override;

private:
    void OnClick();

    Ref<Label> numText, discountText, priceText, numTextOutline;
    Ref<Image> bgImg;
    Ref<Node> discountGo, chooseArrow, bgLight;
    FIELDS(BreakIceItem, numText, discountText, priceText, numTextOutline, bgImg, discountGo, chooseArrow, bgLight)

    Shared<IceItem> config;
    bool isSelect = false;
    Action<Ref<BreakIceItem>> selectAction;
};

/// The new player's one-time bundle of choice passes, up to three cards by discount. The card is announced to the
/// service before the store sells it. Closing it unbought leads to the shop.
class UINewBreakIceWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> backCallBack);
    void OnSelect(Ref<BreakIceItem> item);
    void OnClickBuy();
    /// The purchase succeeded: the passes are shown, and the window goes without the shop.
    void RefreshAfterBuy();
    void Hide() override;

protected:
    void OnCreated() override;

private:
    static void OnRewardClosed();

    Ref<Group> btnOpacityGroup;
    List<Ref<BreakIceItem>> itemList;
    Ref<Button> btnBuy;
    FIELDS(UINewBreakIceWindow, btnOpacityGroup, itemList, btnBuy)

    int iceId = 0;
    Ref<BreakIceItem> curIceItem;
    bool bought = false;
    Action<> backCallBack;
};

} // namespace Zandrel

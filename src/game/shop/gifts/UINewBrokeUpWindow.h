#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigBrokeUp;
class UIDiskResources;

/// One diamond top-up of the broke-up offer, with its bonus while it was never bought.
class BrokeUpItem : public Component {
public:
    void Refresh(int payId);

protected:
    void OnCreated() override;

private:
    void OnClickBuy();

    Ref<Label> timeText, diamondText, priceText;
    Ref<Node> lineGo, timeGo, discountTextGo;
    Ref<Image> itemImg;
    FIELDS(BrokeUpItem, timeText, diamondText, priceText, lineGo, timeGo, discountTextGo, itemImg)

    int payId = 0;
};

/// The offer to a player who has run out of diamonds: a few top-ups, a VIP banner and the way to the whole shop.
class UINewBrokeUpWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> closeCallBack, Action<> interruptCallBack);
    /// Hides the window after a card's purchase.
    void HideCallBack();

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    void RefreshGrid();
    void OnClickMore();
    void OnClickBanner();

    Ref<Node> bannerGo, bannerText, grid, itemBlueprint;
    Ref<UIDiskResources> bannerDiskResources;
    Ref<Label> diamondText;
    Ref<Button> btnMore, btnBanner;
    FIELDS(UINewBrokeUpWindow, bannerGo, bannerText, grid, itemBlueprint, bannerDiskResources, diamondText, btnMore,
           btnBanner)

    List<Ref<BrokeUpItem>> itemList;
    Shared<ConfigBrokeUp> config;
    Action<> m_closeCallBack, m_interruptCallBack;
};

} // namespace Zandrel

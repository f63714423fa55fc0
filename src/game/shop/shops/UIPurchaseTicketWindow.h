#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigInfull;
struct ConfigGift;

/// One pack of the older shop rows: its amount, any extra and first-purchase double, and its price.
class UIShopItem : public Component {
public:
    void Init(const Shared<ConfigInfull>& config);
    void RefreshShow();
    void OnClickItem();
    void PayResultCallBack(int result);

    /// Called after a successful purchase.
    Action<> paySuccess;

private:
    void OnCreated() override;

    Ref<Image> imgItemIcon;
    Ref<Label> txtCount, txtCountAdd, txtPrice;
    Ref<Node> imgDouble, imgTime;
    Ref<Label> txtTime;
    Ref<Button> btnBuy;
    FIELDS(UIShopItem, imgItemIcon, txtCount, txtCountAdd, txtPrice, imgDouble, imgTime, txtTime, btnBuy)

    Shared<ConfigInfull> m_config;
    Shared<ConfigGift> m_gift;
};

/// Sells reading tickets when a story needs more than the player has; closes after a purchase.
class UIPurchaseTicketWindow : public UIPopupWindow {
public:
    void LoadGrid();
    void OnPaySuccess();

protected:
    void OnCreated() override;

private:
    List<Ref<UIShopItem>> shopItems;
    FIELDS(UIPurchaseTicketWindow, shopItems)
};

} // namespace Zandrel

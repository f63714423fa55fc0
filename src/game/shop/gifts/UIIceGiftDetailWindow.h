#pragma once

#include "game/shop/EGiftSourceType.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigGift;
class UIPropIcon;

/// The ice-break gift's pack of the current stage, with the time left of that stage; under the older model, the single
/// limit gift. It hides by itself when the offer ends. The hide callback runs once the window has gone.
class UIIceGiftDetailWindow : public UIPopupWindow {
public:
    void ShowWindow(EGiftSourceType giftSource, Action<> hideCallBack = {}, Action<> closeCallBack = {});
    /// Fills the window from the offer as it stands.
    void RefreshPanel();
    void HidePopup() override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickClose() override;

private:
    void OnClickBuy();
    std::string TimeText() const;

    Ref<Label> downTimeTxt, priceTxt, diamondTxt, ticketTxt, diamondTxt2, ticketTxt2, txtTitle;
    Ref<Image> offIcon, imgGift;
    Ref<Node> Ice_gift, panelGift;
    Ref<Button> purchaseBtn;
    Ref<UIPropIcon> rewardIcon1, rewardIcon2;
    FIELDS(UIIceGiftDetailWindow, downTimeTxt, priceTxt, diamondTxt, ticketTxt, diamondTxt2, ticketTxt2, txtTitle,
           offIcon, imgGift, Ice_gift, panelGift, purchaseBtn, rewardIcon1, rewardIcon2)

    Shared<ConfigGift> gift;
    Action<> m_hideCallBack, m_closeCallBack;
    EGiftSourceType m_GiftSource = EGiftSourceType::normal;
    int m_iShownSecond = -1;
};

} // namespace Zandrel

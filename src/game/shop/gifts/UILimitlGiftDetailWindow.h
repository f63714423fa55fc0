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

/// The newer gift ladder's current step; under the older model, the single limit gift with its deadline. The gift
/// logic hides it at every change of the offers, and hiding runs the hide callback at once.
class UILimitlGiftDetailWindow : public UIPopupWindow {
public:
    void ShowWindow(EGiftSourceType giftSource, Action<> hideCallBack = {}, Action<> closeCallBack = {});
    void Hide() override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickClose() override;

private:
    void Fill();
    void ShowTimeLeft();
    void OnClickBuy();

    Ref<Label> downTimeTxt, priceTxt, diamondTxt, ticketTxt;
    Ref<Image> offIcon, imgGift;
    Ref<Node> icon_title, icon_title2, time_gift;
    Ref<UIPropIcon> rewardIcon1, rewardIcon2;
    Ref<Button> purchaseBtn;
    FIELDS(UILimitlGiftDetailWindow, downTimeTxt, priceTxt, diamondTxt, ticketTxt, offIcon, imgGift, icon_title,
           icon_title2, time_gift, rewardIcon1, rewardIcon2, purchaseBtn)

    Shared<ConfigGift> gift;
    Action<> m_CloseCallBack, m_HideCallBack;
    EGiftSourceType m_giftSource = EGiftSourceType::normal;
    int m_iShownSecond = -1;
};

} // namespace Zandrel

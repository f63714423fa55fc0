#pragma once

#include "game/shop/EGiftSourceType.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigGift;

/// A plain gift pack chosen by the caller, with its countdown or else the period it comes back after.
class UIGiftWindow : public UIPopupWindow {
public:
    static constexpr int RandomGift = 306;

    /// The caller then shows the window. `endTime` 0 shows the period once instead of a countdown.
    void SetGift(const Shared<ConfigGift>& gift, int endTime, EGiftSourceType sourceType);
    void Show() override;
    void Hide() override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void RefreshTime();
    void OnClickBuy();

    Ref<Image> giftIcon, offIcon, imgAward1, imgAward2;
    Ref<Label> priceTxt, priceSrcTxt, diamondTxt, ticketTxt, timeText;
    Ref<Node> groupAward306, groupLimit;
    Ref<Button> purchaseBtn;
    FIELDS(UIGiftWindow, giftIcon, offIcon, imgAward1, imgAward2, priceTxt, priceSrcTxt, diamondTxt, ticketTxt,
           timeText, groupAward306, groupLimit, purchaseBtn)

    Shared<ConfigGift> gift;
    int endTime = 0;
    EGiftSourceType giftSource = EGiftSourceType::normal;
    int m_iShownSecond = -1;
};

} // namespace Zandrel

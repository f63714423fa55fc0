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
enum class EActivityType;

/// What the detail windows of a single gift share: the pack on offer with its value badge, rewards and price, its
/// purchase, and the callbacks of closing and hiding.
class UIGiftDetailWindowBase : public UIPopupWindow {
protected:
    void OnCreated() override;
    /// Hides the window and runs the close callback once.
    void OnClickClose() override;

    /// Finishes a hide still under way and keeps where the window is opened from and what its closing runs.
    void Open(EGiftSourceType giftSource, Action<> hideCallBack, Action<> closeCallBack);
    /// Runs the hide callback once.
    void RunHideCallBack();
    /// The value badge of the pack, hidden when the pack has no value rate.
    void ShowValueBadge();
    /// The pack's reward entries, each a prop and its count.
    List<List<int>> Rewards() const;
    /// Shows the first two entries in the reward icons; an icon without an entry keeps what it showed.
    void ShowRewardIcons(const List<List<int>>& rewards);
    /// Buys the pack. `granted` runs once the service granted it, whether this window is still open or not: the
    /// result belongs to the offer.
    void Purchase(EActivityType activity, std::function<void(const ConfigGift& bought)> granted);

    Ref<Label> downTimeTxt, priceTxt, diamondTxt, ticketTxt;
    Ref<Image> offIcon, imgGift;
    Ref<Button> purchaseBtn;
    Ref<UIPropIcon> rewardIcon1, rewardIcon2;
    FIELDS(UIGiftDetailWindowBase, downTimeTxt, priceTxt, diamondTxt, ticketTxt, offIcon, imgGift, purchaseBtn,
           rewardIcon1, rewardIcon2)

    Shared<ConfigGift> gift;
    EGiftSourceType m_giftSource = EGiftSourceType::normal;
    int m_iShownSecond = -1;

private:
    virtual void OnClickBuy() = 0;

    Action<> m_hideCallBack, m_closeCallBack;
};

} // namespace Zandrel

#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigExclusiveGift;
struct ConfigGift;
class UIExclusiveOfferWindow;
class UIPropIcon;
enum class EGiftSourceType;

/// One package of the exclusive offer of several: its first reward and its price.
class UIExclusiveOfferGiftCard : public Component {
public:
    void SetProperty(int giftId, const Ref<UIExclusiveOfferWindow>& window);
    void RefreshReward();
    void OnClickPurchase();

protected:
    void OnCreated() override;

private:
    Ref<UIPropIcon> imgSmallIcon;
    Ref<Label> labItemAmount, labPurchasePrice;
    Ref<Node> imgBitIcon;
    Ref<Button> btnBuy;
    FIELDS(UIExclusiveOfferGiftCard, imgSmallIcon, labItemAmount, imgBitIcon, labPurchasePrice, btnBuy)

    Shared<ConfigGift> mGiftConfig;
    Ref<UIExclusiveOfferWindow> mOfferWindow;
};

/// The exclusive gift of several packages, one card each, counting down to the daily reset.
class UIExclusiveOfferWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> callback, EGiftSourceType source);
    void Show() override;
    void Hide() override;
    void RefreshGiftCardList();
    void Countdown();
    void RefreshCountdown();
    /// "^text_exclusive_reset" while the gift is still set, else "^text_exclusive_expired"; confirm hides.
    void HandleRefreshExclusiveGift();
    int ShownGiftId() const;
    EGiftSourceType Source() const { return sourceType; }

protected:
    void OnDeactivated() override;
    void OnClickClose() override;

private:
    Ref<Node> timeNode;
    Ref<Label> labEndIn, labCountdown;
    List<Ref<UIExclusiveOfferGiftCard>> uiGiftCardList;
    FIELDS(UIExclusiveOfferWindow, timeNode, labEndIn, labCountdown, uiGiftCardList)

    Shared<ConfigExclusiveGift> mExclusiveConfig;
    int nextRefreshTime = 0;
    Action<> mPopupCallback;
    EGiftSourceType sourceType{};
    List<int> payList;
};

} // namespace Zandrel

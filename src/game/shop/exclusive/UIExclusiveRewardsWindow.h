#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigExclusiveGift;
struct ConfigGift;
class UIPropBubble;
class UIPropIcon;
enum class EGiftSourceType;

/// One reward of the exclusive package; a tap asks the window for its description.
class UIExclusiveRewardsProp : public Component {
public:
    /// `callback` gets the view's node and the prop id.
    void SetProperty(const List<int>& entry, Action<Ref<Node>, int> callback);
    void OnClick();
    int PropId() const { return mPropId; }

protected:
    void OnCreated() override;

private:
    Ref<UIPropIcon> imgProp;
    Ref<Label> labAmount;
    Ref<Button> btnProp;
    FIELDS(UIExclusiveRewardsProp, imgProp, labAmount, btnProp)

    int mPropId = 0;
    int mPropAmount = 0;
    Action<Ref<Node>, int> callback;
};

/// The exclusive gift of one package: its rewards, price and the time until the daily reset. Bought packages are
/// settled by `ExclusiveGiftLogic`, so a window that has gone meanwhile loses nothing.
class UIExclusiveRewardsWindow : public UIPopupWindow {
public:
    /// `callback` runs when it hides.
    void ShowWindow(Action<> callback, EGiftSourceType source);
    void Show() override;
    void Hide() override;
    void RefreshShow();
    void RefreshReward();
    void Countdown();
    void RefreshCountdown();
    void OnClickPurchase();
    /// The day's gift has gone: an alert without a close, whose confirm hides the window.
    void HandleRefreshExclusiveGift();
    /// The offer row shown, or 0.
    int ShownGiftId() const;
    /// The first time on this device, the prop's bubble; true for a prop or a head frame.
    bool IsCanShowBubble(std::string_view key, int propId, const Ref<Node>& target);
    /// Shows the bubble, or hides one that is showing.
    void ShowBubble(const Ref<Node>& target, int propId);

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnClickClose() override;

private:
    Routine BubbleRoutine();

    Ref<Node> timeNode;
    Ref<Label> labEndIn, labCountdown, labPurchasePrice;
    /// The gift's description, above the rewards.
    Ref<Label> labBody;
    List<Ref<UIExclusiveRewardsProp>> propItemList;
    Ref<UIPropBubble> bubble;
    Ref<Button> btnBuy;
    FIELDS(UIExclusiveRewardsWindow, timeNode, labEndIn, labCountdown, labPurchasePrice, labBody, propItemList, bubble,
           btnBuy)

    int nextRefreshTime = 0;
    Shared<ConfigExclusiveGift> mExclusiveConfig;
    Shared<ConfigGift> mGiftConfig;
    Action<> mPopupCallback;
    EGiftSourceType m_giftSource{};
    bool m_bubbleShown = false;
};

} // namespace Zandrel

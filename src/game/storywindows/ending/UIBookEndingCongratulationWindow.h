#pragma once

#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Group;
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

class Actor;
class MoneyFrame;
class UIPropIcon;

/// A card of the chapter's rewards.
class UIBookEndingRewardItem : public Component {
public:
    void SetProperty(const List<int>& entry);

    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtCount;
    FIELDS(UIBookEndingRewardItem, imgIcon, txtCount)
};

/// What the service granted for finishing the chapter, and for the book, with a hint about the larger rewards of
/// players who come back on more days. Claiming flies the rewards into the counters; only when they have landed does
/// the window close, and then the chapter's end goes on: to the video offer when there is one, else to what was given.
class UIBookEndingCongratulationWindow : public UIPopupWindow, public IBalanceDisplay {
public:
    /// Raised by every `Show`.
    static inline Signal<> OnShowWindow;

    /// `propTime` is the reply's, from which timed props count. `action` runs once.
    void ShowWindow(const List<List<int>>& awards, int propTime, Action<> action);
    void Show() override;
    void Hide() override;
    void OnClickClaim();
    void RefreshDiamond();

    void RedrawBalances() override { RefreshDiamond(); }
    Ref<Node> FlyTargetOf(int propId) override;

protected:
    void OnCreated() override;
    /// Left with the book while still up, as by the reader's home button, the window credits its awards all the same.
    void OnDestroyed() override;

private:
    void InitShow();
    void FillRewards();
    void FillTips();
    /// The service granted the awards when the chapter was completed, so the wallet takes them however the window
    /// goes: by the claim's flight, or here, at once.
    void CreditUnclaimed();

    Ref<RawImage> titleImage, roleAvatarImage;
    Ref<Label> txtState, txtLeftTips, txtNextDiamond;
    Ref<Node> rewardList, itemTemplate, panelTips, normalPanel, rewardPanel, end_diamond;
    Ref<Group> contentGroup;
    Ref<MoneyFrame> m_diamondFrame, m_rMoneyFrame;
    Ref<Node> imgDiamond, imgRmoney, payFrame;
    Ref<Button> btnClaim;
    FIELDS(UIBookEndingCongratulationWindow, titleImage, roleAvatarImage, txtState, txtLeftTips, txtNextDiamond,
           rewardList, itemTemplate, panelTips, normalPanel, rewardPanel, end_diamond, contentGroup, m_diamondFrame,
           m_rMoneyFrame, imgDiamond, imgRmoney, payFrame, btnClaim)

    List<List<int>> m_Rewards;
    int m_iPropTime = 0;
    Action<> m_Action;
    bool m_bHasDiamond = false;
    int m_iDimaondCount = 0;
    Ref<Node> diamondReward;
    Ref<Actor> mCurActor;
    List<Ref<UIBookEndingRewardItem>> m_items;
    bool m_claimed = false;
};

} // namespace Zandrel

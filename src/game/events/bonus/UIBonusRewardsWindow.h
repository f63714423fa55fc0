#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
struct DataBonusRewardsTask;

/// A bonus task: what to do, how far it is, and its claim.
class UIBonusRewardsTaskCard : public Component {
public:
    static constexpr float ClaimedAlpha = 0.5f;

    void SetProperty(int taskId);
    /// Null once the list no longer holds it.
    DataBonusRewardsTask* GetCurTask() const;
    /// Redraws the state after a claim.
    void OnClaimReward();
    void OnClaimBtn();

protected:
    void OnCreated() override;

private:
    void Refresh();

    Ref<Image> imgBg;
    Ref<Label> txtContent;
    Ref<Node> progressNode;
    Ref<Node> imgProgressBottom;
    Ref<Node> imgProgress;
    Ref<Label> txtProgress;
    Ref<Node> imgFinished;
    Ref<Node> imgClaimed;
    Ref<Button> btnClaim;
    Ref<Group> canvasGroup;
    FIELDS(UIBonusRewardsTaskCard, imgBg, txtContent, progressNode, imgProgressBottom, imgProgress, txtProgress,
           imgFinished, imgClaimed, btnClaim, canvasGroup)

    int m_iTaskId = 0;
};

/// The day's bonus tasks, counting down to their reset. Opened by the lobby's pop-ups, the lobby float and the
/// chapter-end float; the pop-up queue goes on once it has closed.
class UIBonusRewardsWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> popupCallback);
    void Hide() override;
    /// The list changed under the open window: the player is told, and the window closes.
    void HandleRefreshBonusRewardsRes();
    void RefreshCards();

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    Routine CountDown();
    void AfterHide();
    /// The day's first list, closed over the lobby: an effect flies to the lobby's bonus icon.
    void FlyToFloat();

    Ref<Label> txtCountDown;
    Ref<Node> cardList;
    Ref<UIBonusRewardsTaskCard> cardTemplate;
    FIELDS(UIBonusRewardsWindow, txtCountDown, cardList, cardTemplate)

    List<Ref<UIBonusRewardsTaskCard>> m_cards;
    Action<> m_popupCallback;
    int m_iResetTime = 0;
};

/// One entry of a bonus task's reward.
class UIBonusRewardsProp : public Component {
public:
    void SetProperty(const List<int>& entry);

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> labAmount;
    FIELDS(UIBonusRewardsProp, imgIcon, labAmount)

    int mPropId = 0;
    int mPropAmount = 0;
};

/// A finished task's claim: the base reward for anyone, the VIP reward beside it, and the way to become VIP.
class UIBonusRewardsClaimWindow : public UIPopupWindow {
public:
    static constexpr float ClaimedAlpha = 0.5f;

    void ShowWindow(const Ref<UIBonusRewardsTaskCard>& card);
    void Show() override;
    void RefreshState();
    void OnClaimNonVipRewardBtn();
    void OnClaimAllReward();
    void OnClaimBecomeAVip();
    /// The service granted the claim of `rewardSource` (0 the base part, 1 the VIP part, 2 both).
    void HandleGetBonusRewardReward(int taskId, int rewardSource);
    /// Shows what a granted claim brought; `rewardSource` as above.
    static void ShowGranted(const DataBonusRewardsTask& task, int rewardSource);

protected:
    void OnCreated() override;

private:
    void RefreshReward(const std::string& reward, const Ref<Node>& parent, List<Ref<UIBonusRewardsProp>>& views);

    Ref<Node> imgNonVipTitle;
    Ref<Node> imgVipTitle;
    Ref<Group> nonVipOpacityGroup;
    Ref<Node> imgNonVipLight;
    Ref<Image> imgNonVipIcon;
    Ref<Node> imgClaimed;
    Ref<Node> nonVipPropListNode;
    Ref<Image> imgVipIcon;
    Ref<Node> vipPropListNode;
    Ref<Button> btnClaim;
    Ref<Button> btnBecomeAVip;
    Ref<Button> btnBecomeAVipMain;
    Ref<Button> btnClaimAll;
    Ref<UIBonusRewardsProp> propBlueprint;
    FIELDS(UIBonusRewardsClaimWindow, imgNonVipTitle, imgVipTitle, nonVipOpacityGroup, imgNonVipLight, imgNonVipIcon,
           imgClaimed, nonVipPropListNode, imgVipIcon, vipPropListNode, btnClaim, btnBecomeAVip, btnBecomeAVipMain,
           btnClaimAll, propBlueprint)

    List<Ref<UIBonusRewardsProp>> nonVipRewardList;
    List<Ref<UIBonusRewardsProp>> vipRewardList;
    Ref<UIBonusRewardsTaskCard> mUiTaskCard;
};

} // namespace Zandrel

#pragma once

#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DataAnniversarySignIn;
class UIPropIcon;
struct DataAnniversaryTotalReward;
struct DataCustomActivity;

/// One gift of a box of the anniversary calendar.
class UIAnniversaryBoxRewardItem : public Component {
public:
    static constexpr int IconSize = 147;

    void Init(const List<int>& reward);

private:
    Ref<UIPropIcon> imgReward;
    Ref<Label> txtCount;
    FIELDS(UIAnniversaryBoxRewardItem, imgReward, txtCount)
};

/// A reward for a number of check-in days: a single gift, or a box whose gifts show when it is pressed early.
class UIAnniversarySignInItem : public Component {
public:
    static constexpr int LastDay = 2147483647;
    static constexpr float ClaimedRewardAlpha = 0.5f, ClaimedDayAlpha = 0.4f;
    static constexpr float FadeSeconds = 0.2f, ExtraSeconds = 3;

    void Init(const DataAnniversaryTotalReward& reward, const Shared<DataCustomActivity>& activity, int nextDay);
    void RefreshShow();
    void OnClickClaimButton();
    bool IsClaimed() const;
    bool IsClaimable() const;
    bool IsBox() const;
    int GetDay() const;
    int NextDay() const { return m_iNextDay; }
    void ShowEffect();
    void HideEffect();
    void ShowExtraReward();
    void HideExtraReward();
    void HideExtraRewardImmediately();

protected:
    void OnCreated() override;

private:
    void SendClaim();

    Ref<Node> PanelNormalReward;
    Ref<Node> PanelSpecialReward;
    Ref<Group> PanelExtraReward;
    Ref<Group> PanelReward;
    Ref<Group> PanelDayCount;
    Ref<UIAnniversaryBoxRewardItem> prefUIAnniversaryBoxRewardItem;
    Ref<UIPropIcon> imgReward;
    Ref<Node> imgNormalVip;
    Ref<Node> imgSpecialVip;
    Ref<Node> imgBottom;
    Ref<Node> imgTick;
    Ref<Node> effectClaim;
    Ref<Node> animWave;
    Ref<Label> txtDay;
    Ref<Label> txtDayUnit;
    Ref<Label> txtCount;
    Ref<Button> btnCell;
    FIELDS(UIAnniversarySignInItem, PanelNormalReward, PanelSpecialReward, PanelExtraReward, PanelReward, PanelDayCount,
           prefUIAnniversaryBoxRewardItem, imgReward, imgNormalVip, imgSpecialVip, imgBottom, imgTick, effectClaim,
           animWave, txtDay, txtCount, btnCell, txtDayUnit)

    int m_iId = 0;
    int m_iSigninDays = 0;
    int m_iDoubleVip = 0;
    std::string m_awardStr;
    Shared<DataCustomActivity> m_CustomActivity;
    int m_iNextDay = LastDay;
    List<List<int>> m_Reward;
    Tween m_wave;
    DelayHandle m_hideExtra;
};

/// The anniversary calendar: one check-in a UTC day, and the rewards for numbers of check-in days along its bar.
class UIActivityAnniversarySignInWindow : public UIPopupWindow {
public:
    /// The analytics id of the calendar's showing.
    static constexpr int activity_signin = 5012;
    static constexpr auto IMAGECLAIMEDBOTTOM = "anniversary_sign_in_btn_bottom02";
    static constexpr auto IMAGEUNCLAIMEDBOTTOM = "anniversary_sign_in_btn_bottom01";
    static constexpr auto IMAGECLAIMED = "anniversary_sign_in_img_checked";
    static constexpr auto IMAGEUNCLAIMED = "anniversary_sign_in_img_todays_check_in";

    void ShowWindow(const Shared<DataCustomActivity>& activity);
    void Hide() override;
    void RefreshShow();
    void OnClaimButton();
    void PlayButtonShine();
    void HandleCheckIn(int signDays, const std::string& dayAward, int propTime);
    void HandleClaimCumulativeRewards(const List<int>& claimed, const std::string& award, int propTime);
    bool IsChecked() const;
    /// How far the bar reaches for so many check-in days, given where the cells stand.
    static float ProgressWidth(int checkDays, int minDays, int maxDays, float fullWidth, float panelWidth,
                               const List<Ref<UIAnniversarySignInItem>>& cells);

protected:
    void OnCreated() override;
    void OnShowEffectObject() override;
    void OnHideEffectObject() override;

private:
    void BuildCells();
    void RefreshButton();
    void RefreshProgress();

    Ref<Label> txtRules;
    Ref<Image> imgBottom2;
    Ref<Image> imgClaim;
    Ref<Button> btnCheckIn;
    Ref<Node> imgProgress1;
    Ref<Node> imgProgress2;
    Ref<Node> PanelCumulativeReward;
    Ref<UIAnniversarySignInItem> prefAnniversarySignInItem;
    Ref<Node> effectExplore;
    Ref<Node> effectClaim;
    /// The light that flows across the check-in button while a check-in is open.
    Ref<Node> FlowLight3;
    FIELDS(UIActivityAnniversarySignInWindow, txtRules, imgBottom2, imgClaim, btnCheckIn, imgProgress1, imgProgress2,
           PanelCumulativeReward, prefAnniversarySignInItem, effectExplore, effectClaim, FlowLight3)

    bool m_bFirstInit = true;
    Shared<DataCustomActivity> m_customActivity;
    float m_fProgressWidth = 0;
    List<Ref<UIAnniversarySignInItem>> m_lstCumulativeRewards;
    std::string m_sClaimedName;
    std::string m_sUnclaimedName;
};

/// The reward of a check-in, with an anniversary wish that follows the days checked.
class UIActivityAnniversaryCongratulationWindow : public UICongratulationsWindow {
public:
    void ShowWindow(const std::string& awardStr, int propTime, int checkDays, Action<> callback, EAwardReasonType type,
                    bool showFlyAnimation);
    /// The wish of so many check-in days among `wishCount` wishes.
    static int WishId(int checkDays, int wishCount);

protected:
    void OpenAnim() override;

private:
    Ref<Label> txtWish;
    Ref<Node> wishPanel;
    FIELDS(UIActivityAnniversaryCongratulationWindow, txtWish, wishPanel)

    int m_iWishCount = 0;
    DelayHandle m_wishDelay;
};

} // namespace Zandrel

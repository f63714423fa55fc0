#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

struct ConfigSignInReward;
class UISignInItem;
class UISignInItemSeven;

/// The activity centre's seven-day calendar: six day cells and a larger seventh, one claim a UTC day. The service
/// grants the day; the cell then stamps itself, the reward window credits the gift, and the calendar closes at once.
/// While a claim plays, the close button and the back key do nothing.
class UISignInWindow : public UIPopupWindow {
public:
    /// The analytics id of the calendar's showing.
    static constexpr int seven_sign_in = 2001;

    /// `hideCallBack` runs each time the calendar has hidden.
    void ShowWindow(Action<> hideCallBack = {});
    void Show() override;
    void Hide() override;
    void HidePopup() override;

    void OnClickSignIn();
    void OnClickCancel();
    void OnClickRuleButton();
    /// The service granted the day.
    void SignInRes(const std::string& awardStr, int propTime, int freeUnlockCount);
    void SetNeedCallBack(bool need) { m_bNeedHideCallBack = need; }
    void RefreshList();

    /// A claim is playing: the window may not close.
    void SetPlaying(bool playing);
    bool IsPlaying() const { return m_bIsPlaying; }
    /// Whole UTC days since the last claim; below 1 once today is claimed.
    static int DaysSinceClaim();

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    Ref<Node> itemList;
    Ref<UISignInItem> profSignInItem;
    Ref<UISignInItemSeven> itemSeven;
    Ref<Button> btnClaim;
    Ref<Button> btnClose;
    Ref<Button> btnRule;
    Ref<Node> panel3Top;
    Ref<Node> panel7Top;
    Ref<SkeletonGraphic> skgBtnClick;
    FIELDS(UISignInWindow, itemList, profSignInItem, itemSeven, btnClaim, btnClose, btnRule, panel3Top, panel7Top,
           skgBtnClick)

    List<Ref<UISignInItem>> m_list;
    bool m_bInit = false;
    bool m_bNeedHideCallBack = false;
    Action<> m_hideCallBack;
    bool m_bIsPlaying = false;
};

/// A day of the activity calendar: its gift, its number, and whether it is claimed, open today or still to come.
class UISignInItem : public Component {
public:
    static constexpr auto UNCLAIMEDCOLOR = "white";
    static constexpr auto CLAIMEDCOLOR = "violet";
    static constexpr auto CLAIMEDBG = "7day_btn_claimed";
    static constexpr auto TODAYBG = "7day_btn_today01";
    static constexpr auto UNCLAIMEDBG = "7day_btn_unacclaimed";
    /// The cell of a claimed day.
    static constexpr float ClaimedAlpha = 0.3f;

    void Init(const Ref<UISignInWindow>& window, const Shared<ConfigSignInReward>& config);
    virtual void RefreshShow();
    void PlayIdleAnim(int day);
    /// Its day is the next one, and today is not claimed yet.
    bool CheckCanSignIn() const;
    void OnClickSignIn();
    /// True when it sent the claim.
    bool TrySendSignInReq();
    /// True when this cell took the reply.
    bool SignInRes(const std::string& awardStr, int propTime, int freeUnlockCount);
    void GetAward(const std::string& awardStr, int propTime);
    /// The tap on the cell itself.
    void PlayClickRewardEffect(int day);
    int Day() const;

protected:
    void OnCreated() override;
    /// The day open today, or claimed today.
    static int NextDay();
    void PlayGettedEffect(Action<> callback);
    void ChangeSigninItemBg();
    void SKGEventHandle(const std::string& event);
    void OnClickRewardEffectCompelete();
    void OnGettedEffectCompelete();
    void ClaimAwardCallBack();
    void SetBackground(const char* sprite);
    void SetDayColor(const char* color);

    OptionalRef<Image> imgBg;
    Ref<Image> imgIcon;
    Ref<Node> imgGetted;
    Ref<Label> txtDay;
    OptionalRef<Label> txtCount;
    Ref<Group> panelNormal;
    OptionalRef<Node> panelRewards;
    OptionalRef<Label> txtDiamondCount;
    OptionalRef<Label> txtTicketCount;
    Ref<SkeletonGraphic> skgReward;
    Ref<SkeletonGraphic> skgGetted;
    OptionalRef<Button> btnCell;
    FIELDS(UISignInItem, imgBg, imgIcon, imgGetted, txtDay, txtCount, panelNormal, panelRewards, txtDiamondCount,
           txtTicketCount, skgReward, skgGetted, btnCell)

    Ref<UISignInWindow> m_window;
    Shared<ConfigSignInReward> m_config;
    std::string m_sAward;
    int m_iPropTime = 0;
};

/// One gift of the seventh day.
class UISignInRewardItem : public Component {
public:
    void InitShow(const List<int>& reward, const std::string& sprite);

private:
    Ref<Image> imgIcon;
    Ref<Label> txtCount;
    FIELDS(UISignInRewardItem, imgIcon, txtCount)
};

/// The seventh day, with a slot for each of its gifts.
class UISignInItemSeven : public UISignInItem {
public:
    void InitShow(const Ref<UISignInWindow>& window, const Shared<ConfigSignInReward>& config);
    void RefreshShow() override;
    void PlayIdleAnim(const std::string& animation);
    void FadeIn();
    void FadeOut();

private:
    static constexpr float FadeSeconds = 0.5f;

    Ref<Node> panelSpecialReward;
    List<Ref<UISignInRewardItem>> rewardItems;
    FIELDS(UISignInItemSeven, panelSpecialReward, rewardItems)
};

} // namespace Zandrel

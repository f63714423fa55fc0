#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class ScrollView;
class SkeletonGraphic;
class Image;
} // namespace Engine

namespace Zandrel {

class DataSevenDaySignin;
class UIPropIcon;
struct ConfigSevenDaySignInLoop;
struct ConfigSevenDaySigninLevel;

/// The pop-ups around the task centre's loop calendar: every level's gifts, the next level, the rules, the make-up of
/// missed days and the VIP offer before a claim. Each reads the task centre's sign-in when it shows.

/// A level's number drawn in that level's look.
void ShowLevelLook(const ConfigSevenDaySigninLevel& level, const Ref<Label>& number, const Ref<Image>& icon);

/// One gift of a level.
class UISevenDaySigninDetailRewardItem : public Component {
public:
    void InitShow(const List<int>& reward, bool vip);

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtCount;
    FIELDS(UISevenDaySigninDetailRewardItem, imgIcon, txtCount)
};

/// A level with its seven normal and seven VIP gifts.
class UISevenDaySigninDetailItem : public Component {
public:
    void InitShow(const Shared<ConfigSevenDaySignInLoop>& loop, const Shared<DataSevenDaySignin>& data);

private:
    void ShowChips(List<Ref<UISevenDaySigninDetailRewardItem>>& chips, const Ref<Node>& panel,
                   const List<std::string>& rewards, bool vip);

    Ref<Label> txtLevel;
    Ref<Label> txtDay;
    Ref<Image> imgIcon;
    Ref<Node> normalRewardPanel;
    Ref<Node> vipRewardPanel;
    Ref<Node> imgCurrentBg;
    Ref<UISevenDaySigninDetailRewardItem> uISevenDaySigninDetailRewardItem;
    FIELDS(UISevenDaySigninDetailItem, txtLevel, txtDay, imgIcon, normalRewardPanel, vipRewardPanel, imgCurrentBg,
           uISevenDaySigninDetailRewardItem)

    List<Ref<UISevenDaySigninDetailRewardItem>> normalItems;
    List<Ref<UISevenDaySigninDetailRewardItem>> vipItems;
};

/// Every level's gifts, scrolled to the player's level.
class UISevenDaySigninDetailsWindow : public UIPopupWindow {
public:
    void Show() override;
    void HandleEscape() override;

private:
    Ref<UISevenDaySigninDetailItem> uISevenDaySigninDetailItem;
    Ref<Node> content;
    Ref<ScrollView> scroll;
    FIELDS(UISevenDaySigninDetailsWindow, uISevenDaySigninDetailItem, content, scroll)

    Shared<DataSevenDaySignin> m_DataSevenDaySignin;
    List<Ref<UISevenDaySigninDetailItem>> detailItems;
};

/// One gift of the next level.
class UISevenDaySigninLevelRewardItem : public Component {
public:
    void ShowReward(const List<int>& reward);

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtCount;
    FIELDS(UISevenDaySigninLevelRewardItem, imgIcon, txtCount)
};

/// The next level, the days still needed for it, and its week of gifts.
class UISevenDaySigninLevelWindow : public UIPopupWindow {
public:
    void Show() override;
    void OnClickDetail();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtLevel;
    Ref<Label> txtNextLevelTip;
    Ref<Image> imgIcon;
    Ref<UISevenDaySigninLevelRewardItem> uISevenDaySigninLevelRewardItem;
    Ref<Node> rewardPanel;
    Ref<Button> btnDetail;
    FIELDS(UISevenDaySigninLevelWindow, txtLevel, txtNextLevelTip, imgIcon, uISevenDaySigninLevelRewardItem,
           rewardPanel, btnDetail)

    Shared<DataSevenDaySignin> m_DataSevenDaySignin;
    List<Ref<UISevenDaySigninLevelRewardItem>> rewardItems;
};

/// A numbered rule.
class UISevenDaySigninTipItem : public Component {
public:
    void InitShow(const std::string& number, const std::string& tip);

private:
    Ref<Label> txtNum;
    Ref<Label> txtTip;
    FIELDS(UISevenDaySigninTipItem, txtNum, txtTip)
};

/// The four rules of the loop calendar.
class UISevenDaySigninRuleWindow : public UIPopupWindow {
public:
    static constexpr int TipCount = 4;

    void Show() override;
    void InitShow();
    void HandleEscape() override;
    void OnClickDetail();

protected:
    void OnCreated() override;

private:
    Ref<UISevenDaySigninTipItem> uISevenDaySigninTipItem;
    Ref<Node> tipsPanel;
    Ref<Button> btnDetail;
    FIELDS(UISevenDaySigninRuleWindow, uISevenDaySigninTipItem, tipsPanel, btnDetail)

    bool m_bInit = false;
    List<Ref<UISevenDaySigninTipItem>> tips;
};

/// Offers to make up the days missed, for diamonds, or to give up and start again at level 1. It has no close: it
/// goes when the service has accepted either, and the loop calendar brings it back each second until then.
class UISevenDaySigninSupplyWindow : public UIPopupWindow {
public:
    void Show() override;
    void OnClickRecover();
    void OnClickCancel();
    /// Shows the price of the make-up as it stands now; a make-up asks for the price shown.
    void RefreshCost();
    /// Shows the price that the service named when it refused the one shown. It stands until our own reckoning of
    /// the price changes, as it does when our clock passes the player's midnight too.
    void ShowServiceCost(int cost);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Label> txtLevel;
    Ref<Label> txtZeroLevel;
    Ref<Label> txtDay;
    Ref<Label> txtCurrentDay;
    Ref<Label> txtCost;
    Ref<Image> imgIconCurrent;
    Ref<Image> imgIconZero;
    Ref<Button> btnRecover;
    Ref<Button> btnCancel;
    FIELDS(UISevenDaySigninSupplyWindow, txtLevel, txtZeroLevel, txtDay, txtCurrentDay, txtCost, imgIconCurrent,
           imgIconZero, btnRecover, btnCancel)

    Shared<DataSevenDaySignin> m_DataSevenDaySignin;
    int m_iShownCost = 0;
    /// The price by our clock when it was last looked at, which differs from the one shown after a refusal.
    int m_iReckonedCost = 0;
    int m_shownSecond = 0;
};

/// Before a player without VIP claims a loop day: the day's normal gift beside its VIP gift, with a way to become VIP
/// and a plain claim.
class UISevenDaySigninVipWindow : public UIPopupWindow {
public:
    /// The show type of the VIP purchase.
    static constexpr int VipShowType = 1;

    void Show() override;
    void Hide() override;
    void HandleEscape() override;
    void OnClickVip();
    void OnClickClaimButton();
    /// The day of the week that the next claim takes.
    static int CycleDay(int daysSigned);

protected:
    void OnCreated() override;

private:
    void OnVipClosed(int bought);

    Ref<SkeletonGraphic> lightEffect;
    Ref<UIPropIcon> imgNormalIcon;
    Ref<UIPropIcon> imgVipIcon;
    Ref<Label> txtNormalCount;
    Ref<Label> txtVipCount;
    Ref<Label> txtVip;
    Ref<Button> btnVip;
    Ref<Button> btnClaim;
    FIELDS(UISevenDaySigninVipWindow, lightEffect, imgNormalIcon, imgVipIcon, txtNormalCount, txtVipCount, txtVip,
           btnVip, btnClaim)

    Shared<DataSevenDaySignin> m_DateSevenDaySignin;
};

} // namespace Zandrel

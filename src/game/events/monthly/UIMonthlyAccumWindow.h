#pragma once

#include "engine/motion/Tween.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Button;
class Image;
class Label;
class ScrollView;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class CustomButton;
class DataMonthlyAccum;
class UIMonthlyAccumWindow;
class UIPropBubble;
class UIPropIcon;
struct ConfigMonthlyAccum;
struct ConfigMonthlyAccumExtra;
struct DataMonthlyAccumVip;

/// A day of the monthly calendar: its gift, and whether it is signed, open today or still to come. A long press
/// describes the gift.
class UIMonthlyAccumSignItem : public Component {
public:
    static constexpr float SignedAlpha = 0.4f;
    static constexpr float BubbleSeconds = 3;

    void InitShow(const Shared<DataMonthlyAccum>& data, const Shared<ConfigMonthlyAccum>& config,
                  const Ref<UIMonthlyAccumWindow>& window);
    void RefreshReward();
    void RefreshShow();
    bool IsSigned() const;
    bool CanClaim() const;
    void ClaimReward();
    /// `supplyType` 1 is paid, 2 a VIP's free one.
    void Supply(int supplyType, int price);
    /// -1 in the first column, 1 in the last, else 0.
    int CheckGridPos() const;
    const Shared<ConfigMonthlyAccum>& Config() const { return m_ConfigMonthlyAccum; }

protected:
    void OnCreated() override;

private:
    void PlayClaim(Action<> done);
    void OnLongPressGrid();
    void OnPointerUpGrid();

    Ref<Group> canvasShowGroup;
    Ref<Label> texDay;
    Ref<Label> texNum;
    Ref<Node> imgFinished;
    Ref<Node> imgFrame;
    Ref<Node> imgVip;
    Ref<CustomButton> Button;
    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<SkeletonGraphic> skeletonGraphicGot;
    Ref<UIPropIcon> imgIcon;
    FIELDS(UIMonthlyAccumSignItem, canvasShowGroup, texDay, texNum, imgFinished, imgFrame, imgVip, Button,
           skeletonGraphic, skeletonGraphicGot, imgIcon)

    Shared<DataMonthlyAccum> m_DataMonthlyAccum;
    Shared<ConfigMonthlyAccum> m_ConfigMonthlyAccum;
    Ref<UIMonthlyAccumWindow> m_Window;
    bool isLongPress = false;
    int m_iPropId = 0;
};

/// A reward for a number of signed days, standing on the progress bar where the fill reaches it.
class UIMonthlyAccumRewardItem : public Component {
public:
    void InitShow(const Shared<DataMonthlyAccum>& data, const Shared<ConfigMonthlyAccumExtra>& extra,
                  float progressWidth, const Ref<UIMonthlyAccumWindow>& window);
    void SetPos();
    void RefreshShow();
    void OnClickItem();

protected:
    void OnCreated() override;

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtNum;
    Ref<Label> txtDay;
    Ref<Node> imgBg;
    Ref<Node> imgFinished;
    Ref<Group> canvasGroup;
    Ref<Button> btnItem;
    FIELDS(UIMonthlyAccumRewardItem, imgIcon, txtNum, txtDay, imgBg, imgFinished, canvasGroup, btnItem)

    Shared<DataMonthlyAccum> m_DataMonthlyAccum;
    Shared<ConfigMonthlyAccumExtra> m_configMonthlyAccumExtra;
    float m_fProgressWidth = 0;
    Ref<UIMonthlyAccumWindow> m_window;
    /// The icon's looping bob while the reward waits to be claimed.
    Tween animCuveMove;
};

/// The month's one VIP reward.
class UIMonthlyVipExtraPanel : public Component {
public:
    void RefreshVipExtraReward(const Shared<DataMonthlyAccum>& data, const Ref<UIMonthlyAccumWindow>& window);
    void OnClickItem();

protected:
    void OnCreated() override;

private:
    Ref<Node> vipExtraPanel;
    Ref<Node> imgVipExtraFrame;
    Ref<Node> imgVipClaimed;
    Ref<Label> txtVipExtraDay;
    Ref<Label> txtVipExtraCount;
    Ref<UIPropIcon> imgVipExtraIcon;
    Ref<Group> canvasGroup;
    Ref<SkeletonGraphic> anim_vip;
    Ref<Button> btnVipExtra;
    FIELDS(UIMonthlyVipExtraPanel, vipExtraPanel, imgVipExtraFrame, imgVipClaimed, txtVipExtraDay, txtVipExtraCount,
           imgVipExtraIcon, canvasGroup, anim_vip, btnVipExtra)

    const DataMonthlyAccumVip* m_DataMonthlyAccumVip = nullptr;
    Shared<DataMonthlyAccum> m_DataMonthlyAccum;
    Ref<UIMonthlyAccumWindow> m_Window;
};

/// The monthly calendar: this month's days, the rewards along the bar of signed days, the VIP reward, and the one
/// action that the day offers: sign today, make up a missed day, or nothing.
class UIMonthlyAccumWindow : public UIPopupWindow {
public:
    /// The VIP purchase's show type for this calendar.
    static constexpr int VipShowType = 14;

    void Show() override;
    /// After each reply, and after a VIP purchase.
    void RefreshShow();
    void JumpToToday();
    void RefreshSigninItems();
    void RefreshAccumRewardItems();
    void RefreshProgress();
    void RefreshButton();
    /// The cell of the next day to sign.
    Ref<UIMonthlyAccumSignItem> GetCurrentItem() const;
    void OnClickClaim();
    void OnClickRecover();
    void OnClickVipRecover();
    void HandleEscape() override;
    /// The width the fill has at so many days of the month.
    static float FillWidth(float barWidth, int days, int monthDays);

    void SetAnimation(bool playing) { m_bIsAnimation = playing; }
    bool IsAnimation() const { return m_bIsAnimation; }
    const Ref<ScrollView>& Scroll() const { return scroll; }
    const Ref<UIPropBubble>& PropBubble() const { return Bubble; }
    void ShowBuyVip();

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    Ref<Label> txtMonthlyAccumsignin;
    Ref<Label> txtSigninDays;
    Ref<Label> txtRecoverTip;
    Ref<Label> txtVipSupplyCount;
    Ref<Label> txtSupplyCost;
    Ref<Image> imgRecoverBg;
    /// The free make-up's words, outlined in the colour of its button's state as the count is.
    Ref<Label> outLineVipRecover;
    Ref<Node> notEmptyPanel;
    Ref<Node> emptyPanel;
    Ref<Node> recoverPanel;
    Ref<Node> signinPanel;
    Ref<Node> content;
    Ref<ScrollView> scroll;
    Ref<Node> imgProgressBottom;
    Ref<Node> imgProgress;
    Ref<UIMonthlyAccumSignItem> uiMonthlyAccumSignItem;
    List<Ref<UIMonthlyAccumRewardItem>> uiMonthlyAccumRewardItems;
    Ref<UIMonthlyVipExtraPanel> uiMonthlyVipExtraPanel;
    Ref<UIPropBubble> Bubble;
    Ref<Button> btnClaim;
    Ref<Button> btnRecover;
    Ref<Button> btnVipRecover;
    FIELDS(UIMonthlyAccumWindow, txtMonthlyAccumsignin, txtSigninDays, txtRecoverTip, txtVipSupplyCount, txtSupplyCost,
           imgRecoverBg, notEmptyPanel, emptyPanel, recoverPanel, signinPanel, content, scroll, imgProgressBottom,
           imgProgress, uiMonthlyAccumSignItem, uiMonthlyAccumRewardItems, uiMonthlyVipExtraPanel, Bubble, btnClaim,
           btnRecover, btnVipRecover, outLineVipRecover)

    Dict<int, Ref<UIMonthlyAccumSignItem>> m_dicItems;
    Shared<DataMonthlyAccum> m_DataMonthlyAccum;
    float m_fProgressWidth = 0;
    bool m_bIsAnimation = false;
};

/// Confirms a paid make-up of the next missed day, with its gift and price.
class UIMonthlyAccumRecoverWindow : public UIPopupWindow {
public:
    void Show() override;
    void OnClickClaim();
    void HandleEscape() override;

protected:
    void OnCreated() override;

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> texNum;
    Ref<Label> texInfo;
    Ref<Node> imgDiamond;
    Ref<Node> imgVip;
    Ref<Button> btnClaim;
    FIELDS(UIMonthlyAccumRecoverWindow, imgIcon, texNum, texInfo, imgDiamond, imgVip, btnClaim)

    Shared<DataMonthlyAccum> m_DataMonthlyAccum;
    Shared<ConfigMonthlyAccum> m_ConfigMonthlyAccum;
    int m_iCost = 0;
    /// The gap of three ideographic spaces that the text leaves for the diamond.
    const std::string m_sReplace = "\u3000\u3000\u3000";
};

} // namespace Zandrel

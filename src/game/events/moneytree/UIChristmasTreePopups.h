#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class ScrollView;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

/// What a draw gave, before it is collected: a player who is not VIP also sees the VIP part they would get. Closing
/// it any way but by claiming leaves the draw to be collected later; the back key does nothing.
class UIChristmasTreeNomalRewardWindow : public UIPopupWindow {
public:
    void ShowWindow(int getDiamond, int vipGetDiamond);
    void HandleEscape() override {}
    void OnClickClaim();
    void OnClickVip();
    void OnClickHelp();

protected:
    void OnCreated() override;

private:
    Ref<Label> textBase1, textBase2, textVip;
    Ref<Button> buttonClaim, buttonVip, buttonHelp;
    FIELDS(UIChristmasTreeNomalRewardWindow, textBase1, textBase2, textVip, buttonClaim, buttonVip, buttonHelp)
};

/// The same for a VIP, whose draw brings both parts.
class UIChristmasTreeVipRewardWindow : public UIPopupWindow {
public:
    void ShowWindow(int getDiamond, int vipGetDiamond);
    void HandleEscape() override {}
    void OnClickClaim();

protected:
    void OnCreated() override;

private:
    Ref<Label> textBase2, textVip;
    Ref<Button> buttonClaim;
    FIELDS(UIChristmasTreeVipRewardWindow, textBase2, textVip, buttonClaim)
};

/// The collected award. It credits the diamonds as it closes, through the logic, so they arrive even if the tree has
/// gone meanwhile.
class UIChristmasTreeCongratulationsWindow : public UIPopupWindow {
public:
    /// After the three fields are set.
    void Show() override;
    void Hide() override;
    void HandleEscape() override;

    int addDiamond = 0, addVipDiamond = 0, propTime = 0;

protected:
    void OnCreated() override;

private:
    Routine Reveal();

    Ref<Button> mask;
    Ref<SkeletonGraphic> gift;
    Ref<Node> iconFrame, imageAdd, imageVip;
    Ref<Label> textBase2, textVip;
    FIELDS(UIChristmasTreeCongratulationsWindow, mask, gift, iconFrame, imageAdd, imageVip, textBase2, textVip)

    bool m_owed = false;
};

/// The money tree's rules. The arrow hints at more below while the text is scrolled to its top.
class UIChristmasTreeHelpWindow : public UIPopupWindow {
protected:
    void OnFrame() override;

private:
    Ref<ScrollView> scrollview;
    Ref<Node> imageArrow;
    FIELDS(UIChristmasTreeHelpWindow, scrollview, imageArrow)
};

} // namespace Zandrel

#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Image;
class Label;
class SkeletonGraphic;
class Slider;
} // namespace Engine

namespace Zandrel {

struct DataCustomActivity;

/// The money tree: the price of the next draw against the player's diamonds, the most it can give, and the tree that
/// shakes while an award is collected. A draw not yet collected offers its reward pop-up again on every showing.
class UIChristmasTreeWindow : public UIWindow {
public:
    void Show() override;
    void HandleEscape() override;
    void OnRefresh();
    /// A draw to collect: the reward pop-up of a VIP or of any other player.
    void prizes(int getDiamond, int vipGetDiamond);
    /// The award reply: the tree shakes, then the result shows.
    void GetReward(int addDiamond, int addVipDiamond, int propTime);

    void OnClickClaim();
    void OnClickDiamond();
    void OnClickHelp();
    bool IsShaking() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Routine SlideTo(int from, int to);
    Routine Shake(int addDiamond, int addVipDiamond, int propTime);
    Routine PlaceIcon();

    Ref<Slider> slider;
    Ref<Label> textUpto, textTips, textTask, textDiamond, textTime;
    Ref<Node> imageIcon, showFrame, hideFrame, mask, redPoint2, moneyBg, sliderBar;
    Ref<Button> buttonAdd, buttonBouns, buttonHelp, buttonHide;
    Ref<SkeletonGraphic> christmas_tree, button;
    FIELDS(UIChristmasTreeWindow, slider, textUpto, textTips, textTask, textDiamond, textTime, imageIcon, showFrame,
           hideFrame, mask, redPoint2, moneyBg, sliderBar, buttonAdd, buttonBouns, buttonHelp, buttonHide,
           christmas_tree, button)

    Shared<DataCustomActivity> dataCustomActivity;
    int endTime = 0;
    RoutineHandle m_slide;
};

} // namespace Zandrel

#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Animator;
class Group;
class Label;
class Slider;
} // namespace Engine

namespace Zandrel {

class LuckyFlopLogic;
class UIPropIcon;

/// A card of the flip event: face down with a light that sweeps over it while chances are left, or its prize, stamped
/// once collected.
class UILuckyFlopGrid : public Component {
public:
    void OnRefresh();
    /// Turns it face up, to the prize that the reply stored.
    void Flip();
    /// The collected stamp.
    void GetFlip();
    void Hide();
    void OnClickButton();

    int m_iIndex = 0;

protected:
    void OnCreated() override;

private:
    Routine Sweep();

    Ref<Button> button;
    Ref<Node> show, imageClaimed, effectExplore, liuguang, bg, bgMask;
    /// The fainter glow that trails the light sweep.
    Ref<Node> trailRenderer;
    Ref<UIPropIcon> icon;
    Ref<Label> text;
    Ref<Group> canvasGroup;
    Ref<Animator> showTween, liuguangTween;
    FIELDS(UILuckyFlopGrid, button, show, imageClaimed, effectExplore, liuguang, bg, bgMask, icon, text, canvasGroup,
           showTween, liuguangTween, trailRenderer)

    List<int> reward;
    RoutineHandle m_sweep;
};

/// A task that brings one chance more: its target, progress and mark once reached.
class UILuckyFlopTaskGrid : public Component {
public:
    void OnRefresh();

    int m_iIndex = 0;

private:
    Ref<Label> text, textinfo, textProcess;
    Ref<Slider> slider;
    Ref<Node> imageFinish;
    FIELDS(UILuckyFlopTaskGrid, text, textinfo, textProcess, slider, imageFinish)
};

/// The flip event: nine cards, the chances left, the two tasks, and a button that buys the gift, collects once it is
/// bought, or shows that all is collected.
class UILuckyFlopWindow : public UIPopupWindow {
public:
    void Show() override;
    void Hide() override;
    void OnRefresh();
    void RefreshState();
    /// The flip reply: the card turns.
    void FlipCard(int index);
    /// Cards that were collected.
    void RefreshFlip(const List<int>& indexes);
    void OnClickClaim();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    List<Ref<UILuckyFlopGrid>> uILuckyFlopGrids;
    List<Ref<UILuckyFlopTaskGrid>> uILuckyFlopTaskGrids;
    Ref<Label> textCount, textTime, textCost;
    Ref<Node> stateFrame, redPoint;
    /// The finished state: every prize collected.
    Ref<Node> imageEnd;
    Ref<Button> buttonClaim;
    Ref<Animator> buttonAnimation;
    FIELDS(UILuckyFlopWindow, uILuckyFlopGrids, uILuckyFlopTaskGrids, textCount, textTime, textCost, stateFrame,
           redPoint, buttonClaim, buttonAnimation, imageEnd)

    int m_iEndTime = 0;
    /// The second and the end that the countdown last showed.
    std::pair<int64_t, int> m_timeShown;
};

} // namespace Zandrel

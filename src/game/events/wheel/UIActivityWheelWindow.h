#pragma once

#include <optional>
#include <tuple>

#include "engine/motion/Curve.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Animator;
class Image;
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
class WheelLogic;

/// The lucky wheel, over the lobby: two wheels of eight prizes, an R-coin one with a free spin each UTC day and a
/// diamond one whose spin may be multiplied by up to "wheel_rate_max". The service draws; the wheel only turns to the
/// cell it names, and the reward window credits the prize as it closes.
///
/// The mask covers it from the spin's request to its reward. Alerts leave it: only the request's failure notice (a
/// refusal, or a time-out that the player cancels) lifts it, so that a spin asked again after a time-out cannot
/// go out twice.
class UIActivityWheelWindow : public UIWindow {
public:
    void Show() override;
    void Hide() override;
    void HandleEscape() override;

    /// The service's answer to a spin: the cell, the prizes already multiplied by the rate, whether it was the free
    /// spin, and the prop time.
    void prizesBack(int num, const List<List<int>>& awards, bool free, int propTime);

    void OnClickRateButton();
    void OnClickRecode();
    void OnClickClaim();
    void OnClickFinish();
    void ShowMask();
    void HideMask();

    /// 1 the R-coin wheel, 2 the diamond wheel, 0 before either.
    int SelectedWheel() const { return nowIndex; }
    int Rate() const { return nowRate; }
    bool IsSpinning() const;

protected:
    void OnCreated() override;
    void OnFirstUpdate() override;
    void OnFrame() override;

private:
    static constexpr int RCoinWheel = 1, DiamondWheel = 2, FreeWheel = 3;

    void OnClickToggle(int index, bool on);
    void ChageToggle();
    void FreshWheel();
    void ResetWheel();
    void CheckCost();
    void StartChange();
    Routine DoChange();
    Routine StartTweenWheel(int num, List<List<int>> awards, int propTime);
    bool IsFreeSpinDue() const;
    void ShowCostIcon(int propId);
    void SetEffects(bool on);
    void AlertNotEnoughDiamonds();

    Ref<Node> imageWheel, imageWheelFrame, imageArrow;
    Ref<Button> buttonRate, buttonRecord, buttonClaim;
    Ref<Label> buttonRateText, buttonClaimText, toggleText1, toggleText2, textCost;
    Ref<Node> toggleFrame;
    Ref<Toggle> toggle1, toggle2;
    Ref<Node> redPoint, redPoint2, costFrame, mask;
    Ref<UIPropIcon> icon;
    Ref<Animator> anim, lightFrameAllTween, arrowTween;
    Curve wheelAnimationCurve;
    List<Ref<Node>> staticEffects;
    Ref<Node> dianji, caidai, ct;
    FIELDS(UIActivityWheelWindow, imageWheel, imageWheelFrame, imageArrow, buttonRate, buttonRecord, buttonClaim,
           buttonRateText, buttonClaimText, toggleText1, toggleText2, textCost, toggleFrame, toggle1, toggle2, redPoint,
           redPoint2, costFrame, mask, icon, anim, lightFrameAllTween, arrowTween, wheelAnimationCurve, staticEffects,
           dianji, caidai, ct)

    Ref<WheelLogic> m_logic;
    int nowIndex = 0;
    int costDiamond = 20, costRcoin = 10, wheelMaxRate = 5;
    int nowRate = 1;
    bool isfree = false;
    /// The service's time of the free spin on show, which dates the day's free spin once its prize is claimed.
    int m_freeSpinTime = 0;
    int m_shownCostProp = 0;
    /// Free, R coins, cost and balance, as the cost last showed them.
    std::optional<std::tuple<bool, bool, int, int>> m_costShown;
    RoutineHandle m_change, m_spin;
};

} // namespace Zandrel

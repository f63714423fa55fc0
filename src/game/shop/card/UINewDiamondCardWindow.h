#pragma once

#include "game/shop/DiamondCardLogic.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

/// The diamond card: its offer to buy, today's claim, and once claimed how much of the card has been received. It
/// follows the card's state as the days pass while it is open.
class UINewDiamondCardWindow : public UIPopupWindow {
public:
    /// `hideAction` runs when the window hides.
    void ShowWindow(Action<> hideAction = {});
    void Hide() override;
    void RefereshState();
    /// Redraws in the state of now, with the switch's flourish when that has changed.
    void ChangeState();
    void BuyDiamondCard();
    void PayResultCallBack(int result);
    void ClaimReward();
    DiamondCardState CurrentState() const { return currentState; }
    /// The player's next midnight, at the country's offset.
    static int GetTodayCountDown();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnHideEffectObject() override;
    void OnShowEffectObject() override;

private:
    static constexpr int FramesPerRefresh = 10;

    void ResetState();
    void ShowNotBuyWindow();
    void ShowNotGetRewardWindow();
    void ShowAlreadyGetRewardWindow();
    void ShowSkeleton(bool shown);
    Routine SkeletonRoutine();
    void RestartSkeleton();
    static std::string RemainingTerm();

    Ref<Node> notBuyGroup, notGetRewardGroup, alreadyGetRewardGroup, tipBubble, notBuyRect, titleContentRect;
    Ref<Label> upToDiamondCountText, getDiamondCountAfterBuyText, dailyGetDiamondCountText, priceText, expiredText,
        dailyGetNumText, accRateText, accDiamondText, countDownText;
    Ref<Image> accFillImg;
    Ref<Button> btnBuy, btnClaim;
    List<Ref<SkeletonGraphic>> skeletonGraphics;
    FIELDS(UINewDiamondCardWindow, notBuyGroup, notGetRewardGroup, alreadyGetRewardGroup, tipBubble, notBuyRect,
           titleContentRect, upToDiamondCountText, getDiamondCountAfterBuyText, dailyGetDiamondCountText, priceText,
           expiredText, dailyGetNumText, accRateText, accDiamondText, countDownText, accFillImg, btnBuy, btnClaim,
           skeletonGraphics)

    Action<> hideWindowAction;
    DiamondCardState currentState = DiamondCardState::NotBuy;
    RoutineHandle m_skeleton;
};

} // namespace Zandrel

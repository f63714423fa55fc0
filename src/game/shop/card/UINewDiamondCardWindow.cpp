/*
 * Shows the diamond card popup in one of three views, chosen from the state DiamondCardLogic
 * reports. RefereshState stores that state in currentState and fills the matching view, while
 * OnFrame compares the stored state with a fresh one and calls ChangeState when they differ. A
 * purchase goes out through the shop logic and comes back in PayResultCallBack, which updates the
 * user data before redrawing. A claim only sends its request, so the view moves on when OnFrame
 * next sees a new state.
 */
#include "game/shop/card/UINewDiamondCardWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/EActivityType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/platform/TATools.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/PayManager.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

constexpr int CardDays = 30;
constexpr float SkeletonDelay = 1;

// Counts as 0 while the user data holds no card info, so the total received is then the immediate
// diamonds alone.
int ClaimedDiamonds() {
    const auto& info = UserData().m_DiamondCardInfo;
    return info ? info->dcn : 0;
}

} // namespace

REGISTER_COMPONENT(UINewDiamondCardWindow)

void UINewDiamondCardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UINewDiamondCardWindow::BuyDiamondCard);
    btnClaim->onClick.Add(this, &UINewDiamondCardWindow::ClaimReward);
}

void UINewDiamondCardWindow::ShowWindow(Action<> hideAction) {
    Show();
    RefereshState();
    hideWindowAction = std::move(hideAction);
    RestartSkeleton();
}

// The title block is hidden with the three groups because both owned-card views turn it on and the
// purchase view does not. tipBubble is not reset here, so each view has to set it itself.
void UINewDiamondCardWindow::ResetState() {
    for (const Ref<Node>& group : {notBuyGroup, notGetRewardGroup, alreadyGetRewardGroup, titleContentRect})
        group->SetActive(false);
}

void UINewDiamondCardWindow::RefereshState() {
    ResetState();
    // Stored as well as used: OnFrame and ChangeState measure later changes against this value.
    currentState = DiamondCardLogic::GetDiamondCardState();
    switch (currentState) {
        case DiamondCardState::NotBuy: return ShowNotBuyWindow();
        case DiamondCardState::NotGetReward: return ShowNotGetRewardWindow();
        case DiamondCardState::AlreadyGetReward: return ShowAlreadyGetRewardWindow();
    }
}

void UINewDiamondCardWindow::ShowNotBuyWindow() {
    notBuyGroup->SetActive(true);
    tipBubble->SetActive(true);
    const auto row = Config::Get()->infull_config->GetInfullConfigById(DiamondCardLogic::PayId);
    // The price is left blank when the shop config has no row for the card.
    priceText->SetLiteralText(row ? row->GetShowPrice(false) : "");
    getDiamondCountAfterBuyText->SetLiteralText(Concat(DiamondCardLogic::ImmediateDiamonds()));
    dailyGetDiamondCountText->SetLiteralText(Concat(DiamondCardLogic::DailyDiamonds()));
    upToDiamondCountText->SetLiteralText(Concat(DiamondCardLogic::UpToDiamonds()));
    UtilUI::ForceRefresh(notBuyRect);
}

void UINewDiamondCardWindow::ShowNotGetRewardWindow() {
    titleContentRect->SetActive(true);
    notGetRewardGroup->SetActive(true);
    tipBubble->SetActive(false);
    dailyGetNumText->SetLiteralText(Concat(DiamondCardLogic::DailyDiamonds()));
    expiredText->SetLiteralText(RemainingTerm());
    UtilUI::ForceRefresh(titleContentRect);
}

void UINewDiamondCardWindow::ShowAlreadyGetRewardWindow() {
    titleContentRect->SetActive(true);
    alreadyGetRewardGroup->SetActive(true);
    tipBubble->SetActive(false);
    // With 300 immediate diamonds, 600 claimed and 3300 as the most the card gives, 900 are
    // received and the rate is about 0.27. The bar fills to that fraction and the label reads 27%,
    // as the cast drops the decimals.
    const int received = DiamondCardLogic::ImmediateDiamonds() + ClaimedDiamonds();
    const float rate = float(received) / float(DiamondCardLogic::UpToDiamonds());
    accRateText->SetText("{0}%", int(rate * 100));
    accDiamondText->SetLiteralText(Concat(received));
    expiredText->SetLiteralText(RemainingTerm());
    accFillImg->SetFillAmount(rate);
    UtilUI::ForceRefresh(titleContentRect);
}

std::string UINewDiamondCardWindow::RemainingTerm() {
    return UtilString::GetRemainTimeStr(UserData().m_iMonthDiamondCardOver, 1, EMulTextType::FirstUpper);
}

// Yields a moment, not a number of seconds left: the start of the player's day plus one day.
// OnFrame passes it to GetRemainTimeStr, which makes the remaining time of it.
int UINewDiamondCardWindow::GetTodayCountDown() {
    return UtilTime::GetDayZeroHourSecond(UtilTime::GetServerTime(), UserData().m_TimeZoneOffset) +
           UtilTime::DAY_SECOND;
}

void UINewDiamondCardWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    // Frames 40 and 50 get past this line, 41 to 49 do not. The pace follows the frame rate, about
    // six refreshes a second at 60 frames.
    if (Time::FrameCount() % FramesPerRefresh != 0) return;
    countDownText->SetLiteralText(UtilString::GetRemainTimeStr(GetTodayCountDown(), 1, EMulTextType::FirstUpper));
    expiredText->SetLiteralText(RemainingTerm());
    // The purchase view is not switched from here; a successful payment moves it on through
    // PayResultCallBack.
    if (currentState != DiamondCardState::NotBuy && DiamondCardLogic::GetDiamondCardState() != currentState)
        ChangeState();
}

void UINewDiamondCardWindow::ChangeState() {
    // Compared before RefereshState, which overwrites currentState; afterwards the two would match
    // and the flourish would not restart.
    if (DiamondCardLogic::GetDiamondCardState() != currentState) RestartSkeleton();
    RefereshState();
}

void UINewDiamondCardWindow::BuyDiamondCard() {
    if (UserData().IsNeedShowLoginWindow())
        Dialogs::AlertTitled("", "^text_diamond_card_popup", {this, [] { UI::Get()->ShowWindow<UILoginWindow>(); }});
    else
        LogicMgr::Get()->m_ShopLogic->StartPay(
            DiamondCardLogic::PayId, {this, &UINewDiamondCardWindow::PayResultCallBack}, "", {}, OwnNode().Position());
    // Reached from both branches, so a tap that only led to the login alert is reported too.
    TATools::NewGiftClickBuyBtn(EActivityType::DiamondCard, DiamondCardLogic::PayId);
}

void UINewDiamondCardWindow::PayResultCallBack(int result) {
    // Only 1 means paid. Any other result leaves the view as it is and reports no purchase.
    if (result != 1) return;
    UserData().SetDiamondVip(CardDays, PayManager::PaidAt());
    ChangeState();
    TATools::NewGiftBuySucess(EActivityType::DiamondCard, DiamondCardLogic::PayId);
}

void UINewDiamondCardWindow::ClaimReward() {
    // Paid before an answer lost on the way back: it goes once more for the service's first answer.
    SendAgainWhenLost(HttpMsgReq::SendGetDiamondCardReward(), HttpMsgId::DIAMOND_CARD_REWARD);
}

void UINewDiamondCardWindow::Hide() {
    UIPopupWindow::Hide();
    // The member is emptied before the call, so a second Hide does not run the same action again,
    // and an action stored during the call is not wiped afterwards.
    const Action<> hidden = std::exchange(hideWindowAction, nullptr);
    hidden();
    m_skeleton.Stop();
}

void UINewDiamondCardWindow::ShowSkeleton(bool shown) {
    for (const Ref<SkeletonGraphic>& graphic : skeletonGraphics) graphic->OwnNode().SetActive(shown);
}

void UINewDiamondCardWindow::RestartSkeleton() {
    // A routine still waiting from an earlier start could show the graphics before the new delay
    // is over.
    m_skeleton.Stop();
    m_skeleton = StartRoutine(SkeletonRoutine());
}

Routine UINewDiamondCardWindow::SkeletonRoutine() {
    ShowSkeleton(false);
    co_await Seconds(SkeletonDelay);
    ShowSkeleton(true);
}

void UINewDiamondCardWindow::OnHideEffectObject() {
    UIPopupWindow::OnHideEffectObject();
    // Hidden by scale, so the node itself is not deactivated; OnShowEffectObject sets the scale
    // back to 1.
    OwnNode().SetLocalScale(0);
}

void UINewDiamondCardWindow::OnShowEffectObject() {
    UIPopupWindow::OnShowEffectObject();
    OwnNode().SetLocalScale(1);
}

} // namespace Zandrel

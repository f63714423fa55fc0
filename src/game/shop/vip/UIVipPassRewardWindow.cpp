/*
 * Shows the daily diamonds and a countdown, and sends the claim to the service.
 * MonthCardGetAwardRes opens the congratulations window; closing that hides this window and may
 * lead to a reminder that opens the shop. Meanwhile OnFrame refreshes the countdown and closes the
 * window once the VIP has ended.
 */
#include "game/shop/vip/UIVipPassRewardWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/shop/EPayItem.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

// The label and the congratulations window both take their amount from here, so the two agree.
int DailyDiamonds() {
    return WorldParam("vip_daily_diamonds", 10);
}

} // namespace

REGISTER_COMPONENT(UIVipPassRewardWindow)

void UIVipPassRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UIVipPassRewardWindow::OnClickGetReward);
}

void UIVipPassRewardWindow::ShowWindow(Action<> hideCallBack) {
    // Stored before Show, which hides the window at once if the VIP has already ended; HidePopup
    // needs the callback by then.
    m_hideCallBack = std::move(hideCallBack);
    Show();
    TATools::SendPopupWindow(PopupId);
}

void UIVipPassRewardWindow::Show() {
    txtReward->SetLiteralText(Concat(DailyDiamonds(), " ", Text("^text_diamonds")));
    UIPopupWindow::Show();
    // The refresh returns early for an invisible window, so it has to follow the base Show.
    UpdateVipRemainTimeShow();
}

void UIVipPassRewardWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaSecondTime += Time::Delta();
    if (m_fDeltaSecondTime < 1) return;
    // The excess is dropped: frames that add up to 1.2 s restart from 0, so refreshes are at least
    // one second apart.
    m_fDeltaSecondTime = 0;
    UpdateVipRemainTimeShow();
}

void UIVipPassRewardWindow::UpdateVipRemainTimeShow() {
    if (!IsVisible()) return;
    DataCenterUser& user = UserData();
    if (user.IsVip()) return txtExpires->SetText("^text_expires_in", user.GetVipRemainTimeStr());
    // The purchase page opens only when m_iEnableVip is 1, but the window hides either way.
    if (user.m_iEnableVip == 1) LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(2, {}, true, EVipSourceType::VipPass);
    Hide();
}

void UIVipPassRewardWindow::OnClickGetReward() {
    // Paid before an answer lost on the way back: it goes once more for the service's first answer.
    SendAgainWhenLost(HttpMsgReq::SendMonthCardGetAwardReq(), HttpMsgId::HANDLE_MONTH_CARD_GET_AWARD);
}

// The day's figure is the world parameter's: the reply's award is not shown.
void UIVipPassRewardWindow::MonthCardGetAwardRes(const std::string& awardStr, int propTime) {
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(int(EPropId::Diamond), DailyDiamonds(), propTime,
                                                                {this, &UIVipPassRewardWindow::OnRewardClosed});
}

bool UIVipPassRewardWindow::ShouldRemindOfEnd() {
    const DataCenterUser& user = UserData();
    const bool everBought =
        user.GetPayIdBuyCount({int(EPayItem::VIP), int(EPayItem::FirstVip), int(EPayItem::VipSubscription)}) > 0;
    // Widening to 64 bits keeps the subtraction from overflowing. With 86399 seconds left the
    // reminder is due, with 86400 it is not; an end already past gives a negative difference and
    // also counts.
    return user.m_iHaveFreeVip != 1 && !everBought &&
           int64_t(user.m_iMonthCardOver) - UtilTime::GetServerTime() <= LastDaySeconds;
}

void UIVipPassRewardWindow::OnRewardClosed() {
    Hide();
    if (!ShouldRemindOfEnd()) return;
    Dialogs::AlertTitled("^text_tips_title", "^text_vip_experience",
                         {Owner::None(), [] {
                              if (const auto shop = UI::Get()->GetWindow<UIShopWindow>())
                                  shop->ShowWindow({}, EVipSourceType::VipPass);
                          }});
}

void UIVipPassRewardWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    // Emptying the member before the call makes the callback run once per showing, and a new
    // callback stored while it runs is not wiped afterwards.
    const Action<> hidden = std::exchange(m_hideCallBack, nullptr);
    hidden();
}

} // namespace Zandrel

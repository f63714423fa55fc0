/*
 * Shows the gift that the gift logic names at the moment, with a picture under the newer model and
 * a clock under the older one. ShowWindow fetches the gift and fills the window, then OnFrame
 * keeps the clock going and hides the window when its time is over. A purchase result finds the
 * window again by type instead of holding on to it. The close button runs the hide callback first
 * and the close callback after it.
 */
#include "game/shop/gifts/UILimitlGiftDetailWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/UIGiftLogic.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitlGiftDetailWindow)

void UILimitlGiftDetailWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    purchaseBtn->onClick.Add(this, &UILimitlGiftDetailWindow::OnClickBuy);
}

void UILimitlGiftDetailWindow::ShowWindow(EGiftSourceType giftSource, Action<> hideCallBack, Action<> closeCallBack) {
    CompletePendingHide();
    m_giftSource = giftSource;
    m_HideCallBack = std::move(hideCallBack);
    m_CloseCallBack = std::move(closeCallBack);
    const auto logic = LogicMgr::Get()->m_GiftLogic;
    gift = logic ? logic->GetNewerGift() : nullptr;
    if (!gift) return;
    // Set once a gift is certain, and cleared again in Hide.
    TATools::SetPopupWindowSource(UIGiftLogic::SourceName(giftSource));
    Show();
    Fill();
}

void UILimitlGiftDetailWindow::Fill() {
    // A rate of 0 means no badge; a rate without a picture hides it as well.
    const auto badge = gift->valueRate != 0 ? UtilUI::GetValueImage(gift->valueRate) : nullptr;
    offIcon->OwnNode().SetActive(bool(badge));
    if (badge) offIcon->SetSprite(badge);
    // One row of numbers per reward: the first row feeds the diamond text and first icon, the
    // second the ticket text and second icon.
    const List<List<int>> rewards = UtilString::SplitStrToIntArr2(Config::Get()->gift_config->GetRewardStr(gift));
    diamondTxt->SetText("{0}", UIGiftLogic::RewardCountAt(rewards, 0));
    ticketTxt->SetText("{0}", UIGiftLogic::RewardCountAt(rewards, 1));
    // The icons take the row itself, so the index has to exist.
    if (rewards.HasIndex(0)) rewardIcon1->RefreshShow(rewards[0]);
    if (rewards.HasIndex(1)) rewardIcon2->RefreshShow(rewards[1]);
    priceTxt->SetLiteralText(gift->GetShowPrice());
    // True only under the older model while the limited time runs. It picks between the two
    // titles; the clock's node shows for the whole older model, with an empty label when not
    // timed.
    const bool timed = !UIGiftLogic::IsNewModel() && UserData().IsLimitGiftTime();
    icon_title->SetActive(timed);
    icon_title2->SetActive(!timed);
    time_gift->SetActive(!UIGiftLogic::IsNewModel());
    imgGift->OwnNode().SetActive(UIGiftLogic::IsNewModel());
    if (timed)
        ShowTimeLeft();
    else
        downTimeTxt->SetLiteralText("");
    TATools::SendShowGift(gift->giftId, m_giftSource);
    TATools::NewGiftShowWindow(EActivityType::GiftNewGift, gift->giftId);
}

void UILimitlGiftDetailWindow::ShowTimeLeft() {
    // The time left in green after its label.
    downTimeTxt->SetText("{0}: <color=#10e000>{1}</color>", Text("^text_time"), UserData().GetLimitGiftTimeStr());
}

void UILimitlGiftDetailWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    // The newer model has no clock to keep here, and a window already hiding must not be hidden
    // again.
    if (UIGiftLogic::IsNewModel() || IsHiding()) return;
    const int now = UtilTime::GetServerTime();
    // The exchange stores the present second and returns the last one, so the work is done once
    // per second: after a frame at 100, further frames at 100 return and the first at 101 goes on.
    if (now == std::exchange(m_iShownSecond, now)) return;
    // While only the unlimited time holds the window stays open; with neither it hides.
    if (UserData().IsLimitGiftTime())
        ShowTimeLeft();
    else if (!UserData().IsUnlimitGiftTime())
        Hide();
}

void UILimitlGiftDetailWindow::OnClickClose() {
    Hide();
    const Action<> close = std::exchange(m_CloseCallBack, nullptr);
    if (close) close();
}

void UILimitlGiftDetailWindow::OnClickBuy() {
    const auto logic = LogicMgr::Get()->m_GiftLogic;
    if (!gift || !logic) return;
    // The handler has no owner and keeps its own reference to the gift, so it does not depend on
    // this window or on its gift field, which a later ShowWindow may replace.
    logic->StartPayGift(
        gift,
        {Owner::None(),
         [bought = gift](int result) {
             if (result != 1) return;
             // The window may be hidden by now, or the whole UI gone; the steps after this still
             // run.
             if (const auto window = UI::Get() ? UI::Get()->FindVisibleWindow<UILimitlGiftDetailWindow>() : nullptr)
                 window->Hide();
             const auto gifts = LogicMgr::Get()->m_GiftLogic;
             // Only a gift of the newer type is passed on to the gift logic; the purchase is
             // reported for every type.
             if (gifts && bought->type == UIGiftLogic::NewerGiftType) gifts->HandleNewerBuyCallBack();
             TATools::NewGiftBuySucess(EActivityType::GiftNewGift, bought->giftId);
         }},
        "", {}, purchaseBtn->OwnNode().Position());
    TATools::NewGiftClickBuyBtn(EActivityType::GiftNewGift, gift->giftId);
}

void UILimitlGiftDetailWindow::Hide() {
    UIPopupWindow::Hide();
    // Emptied before the call, so that hiding twice runs it once.
    const Action<> hidden = std::exchange(m_HideCallBack, nullptr);
    if (hidden) hidden();
    TATools::ClearPopupWindowSource();
}

} // namespace Zandrel

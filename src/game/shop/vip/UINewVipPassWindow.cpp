/*
 * Sells VIP as a subscription or a one-time purchase, on a scrolling page with one buy panel in
 * the content and one that floats in at the bottom. A click in either panel sets the buy type for
 * both; `OnClickBuy` starts the payment, and `PayResultCallBack` applies a success. The outcome is
 * kept in `m_iInfullResult`, which `Show` clears and `Hide` hands to the caller's callback, so it
 * must be set before the page closes.
 */
#include "game/shop/vip/UINewVipPassWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/motion/Tweens.h"
#include "game/activities/EActivityType.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/platform/TATools.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/shop/BillingController.h"
#include "game/shop/BuyVipLogic.h"
#include "game/shop/EPayItem.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/vip/UIVipBenefits.h"
#include "game/shop/vip/UIVipBuyButtonPanel.h"
#include "game/shop/vip/UIVipPurchaseItem.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIStoryModelWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/buttons/CloseBtnAnim.h"
#include "game/widgets/text/TextLinks.h"

namespace Zandrel {
namespace {

/// The bottom background is this much shorter than the content, and this much taller again.
constexpr float BottomRatio = 1.68f, BottomExtra = 300;
/// How far the top panel scrolls before the floating one shows.
constexpr float ShowPosHeight = 1100;
// Offsets of the floating panel: 944 below its place while hidden, and at its place while shown.
const Vec2 BottomHidden{0, -944}, BottomShown{0, 0};
/// The page's rise, after which its close button comes.
constexpr float CloseButtonDelay = 0.4f;

} // namespace

REGISTER_COMPONENT(UINewVipPassWindow)

void UINewVipPassWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // Both panels share one handler, which reads the chosen type from `m_ibuyType` and needn't
    // know which button was clicked.
    for (const Ref<UIVipBuyButtonPanel>& panel : {topButtonPanel, bottomButtonPanel})
        panel->BuyButton()->onClick.Add(this, &UINewVipPassWindow::OnClickBuy);
    btnRestore->onClick.Add(this, &UINewVipPassWindow::OnClickRestore);
    btnSubscriptionPolicy->onClick.Add(this, &UINewVipPassWindow::OnSubscriptionPolicy);
    txtPolicy->onHrefClick.Add(this, &UINewVipPassWindow::OnHrefClick);
    // The floating panel starts clear and out of place; `OnFrame` brings it in once the scroll
    // position calls for it.
    panelBottomButtonCanvas->SetAlpha(0);
    panelBottomButton->SetAnchoredPosition(BottomHidden);
}

void UINewVipPassWindow::ShowWindow(int showType, Action<int> hideCallBack, EVipSourceType sourceType) {
    // Made clear before `Show` so that the content doesn't flash at full strength, then faded in
    // over two seconds.
    upOpacityGroup->SetAlpha(0);
    m_iShowType = showType;
    m_hideCallBack = std::move(hideCallBack);
    m_iSourceType = sourceType;
    Show();
    TATools::NewGiftShowWindow(EActivityType::BuyVip, int(EPayItem::VipSubscription));
    Tweens::Fade(upOpacityGroup, 1, 2);
}

// Holds whatever every showing needs, since it can run without `ShowWindow`; the callback and
// source are set only there.
void UINewVipPassWindow::Show() {
    UIPopupWindow::Show();
    for (const Ref<UIVipBuyButtonPanel>& panel : {topButtonPanel, bottomButtonPanel})
        panel->InitPurchaseItem({this, &UINewVipPassWindow::OnClickPurchaseItem});
    RefreshVipBadges();
    // Clears the last showing's outcome; otherwise closing without buying could report an earlier
    // purchase as a new one.
    m_iInfullResult = 0;
    if (const auto entry = LogicMgr::Get()->m_BuyVipLogic) entry->VipPoint()->Set(false);
    // Built and measured once, on the first showing. The layout is rebuilt at once because the
    // height is read on the next line. For a height of 3360, the background becomes 3360 / 1.68 +
    // 300 = 2300 high and the threshold 1100 / 3360, about 0.33. A height of 0 falls back to 1,
    // which avoids dividing by zero.
    if (std::exchange(m_bIsFirstInit, false)) {
        benefitsPanel->InitPanel();
        Layout::RebuildNow(vipContent);
        const float height = Layout::PreferredHeight(vipContent);
        imgBottom->SetSizeDelta({imgBottom->SizeDelta().x, height / BottomRatio + BottomExtra});
        m_fShowPos = height > 0 ? ShowPosHeight / height : 1;
    }
    scroll->SetNormalizedPosition({0, 1});
    // Every showing brings the button back, also one by the window manager without `ShowWindow`.
    closeBtnAnim->OwnNode().SetActive(false);
    // The button is hidden just above and returns after 0.4 seconds, so it doesn't appear while
    // the page is still rising.
    StartRoutine(PlayCloseButtonIn());
}

Routine UINewVipPassWindow::PlayCloseButtonIn() {
    co_await Seconds(CloseButtonDelay);
    closeBtnAnim->PlayShowAnim();
}

void UINewVipPassWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaSecondTime += Time::Delta();
    // The remaining time on both panels is refreshed about once a second rather than each frame.
    if (m_fDeltaSecondTime >= 1) {
        RefreshVipBadges();
        m_fDeltaSecondTime = 0;
    }
    // The position is set to 1 when the page opens and is compared with `m_fShowPos`: with a
    // threshold of 0.33, the floating panel shows at 0.33 or below and hides above it. Testing the
    // flag as well starts the tweens only on a crossing, not on every frame.
    const float at = scroll->VerticalPosition();
    if (at > m_fShowPos && m_bIsShowBottomButton)
        ShowBottomPanel(false);
    else if (at <= m_fShowPos && !m_bIsShowBottomButton)
        ShowBottomPanel(true);
}

void UINewVipPassWindow::ShowBottomPanel(bool shown) {
    // Set before the tweens run, so the next frame already sees the new state and doesn't start
    // them again.
    m_bIsShowBottomButton = shown;
    Tweens::Slide(panelBottomButton, shown ? BottomShown : BottomHidden, m_fShowTime);
    Tweens::Fade(panelBottomButtonCanvas, shown ? 1 : 0, m_fShowTime);
}

void UINewVipPassWindow::RefreshVipBadges() {
    for (const Ref<UIVipBuyButtonPanel>& panel : {topButtonPanel, bottomButtonPanel}) panel->UpdateVipRemainTimeShow();
}

// Ignores any type other than the two on sale, so `m_ibuyType` keeps its last valid choice. Both
// panels are told, so their selection stays the same wherever the click came from.
void UINewVipPassWindow::OnClickPurchaseItem(int buyType) {
    if (buyType != UIVipPurchaseItem::Purchase && buyType != UIVipPurchaseItem::Subscribe) return;
    m_ibuyType = buyType;
    for (const Ref<UIVipBuyButtonPanel>& panel : {topButtonPanel, bottomButtonPanel})
        panel->OnClickPurchaseItem(buyType);
}

void UINewVipPassWindow::OnClickBuy() {
    ShopLogic& shop = *LogicMgr::Get()->m_ShopLogic;
    const auto extend = LogicMgr::Get()->m_guildLogic->GetNewVipBuyExtendJson();
    DataCenterUser& user = UserData();
    // A player who is already VIP starts no payment.
    if (user.IsVip()) return;
    const auto buy = [&](EPayItem item) {
        shop.StartPay(int(item), {this, &UINewVipPassWindow::PayResultCallBack}, "", extend, OwnNode().Position(), 0, 0,
                      shop.IsVipRewardFlyAnimation());
    };
    // A subscription goes straight to payment. A one-time purchase first asks a player who needs
    // to log in to do so, and no payment starts on that click. Otherwise it is sold as `FirstVip`
    // until the first one has been bought, and as `VIP` from then on.
    if (m_ibuyType == UIVipPurchaseItem::Subscribe)
        buy(EPayItem::VipSubscription);
    else if (m_ibuyType == UIVipPurchaseItem::Purchase) {
        if (user.IsNeedShowLoginWindow())
            Dialogs::AlertTitled("", "^text_vip_popup", {this, [] { UI::Get()->ShowWindow<UILoginWindow>(); }});
        else
            buy(shop.IsFirstVipBought() ? EPayItem::VIP : EPayItem::FirstVip);
    }
    TATools::NewGiftClickBuyBtn(EActivityType::BuyVip, int(EPayItem::VipSubscription));
}

void UINewVipPassWindow::PayResultCallBack(int result) {
    // Any result but 1 leaves the page open and the player's state untouched.
    if (result != 1) return;
    const EPayItem bought = m_ibuyType == UIVipPurchaseItem::Purchase ? EPayItem::VIP : EPayItem::VipSubscription;
    TATools::SendOrderSuccessSource(int(bought), m_iSourceType);
    // Must come before the close, because `Hide` passes this value to the callback and a later
    // change would not reach it.
    m_iInfullResult = 1;
    // `Hide` sets `GuildLogic::IsAdvanceVip` to 0, so work that relies on that flag belongs before
    // the close.
    LogicMgr::Get()->m_guildLogic->ActiveNewVipTime();
    OnClickClose();
    // These windows may be open beneath the page with choices drawn for a player without VIP. Only
    // the visible ones are refreshed.
    if (const auto avatars = UI::Get()->FindVisibleWindow<UIBookSelectAvatarWindow>()) avatars->RefreshInfo();
    if (const auto options = UI::Get()->FindVisibleWindow<UIBookOptionWindow>()) options->RefreshBtn();
    if (const auto model = UI::Get()->FindVisibleWindow<UIStoryModelWindow>()) model->RefreshBtn();
    // A VIP may take the VIP half of a bonus task's reward, which the lobby's floating column counts.
    LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::BonusRewards);
    LogicMgr::Get()->m_headFrameLogic->AddVipHeadFrame();
    TATools::NewGiftBuySucess(EActivityType::BuyVip, int(EPayItem::VipSubscription));
    UserData().SetNewVip();
}

void UINewVipPassWindow::OnClickRestore() {
    // Nothing to restore for a current VIP, so this only logs and returns.
    if (UserData().IsVip()) return Log::Info("已经是VIP，不需要恢复订阅");
    if (const auto billing = BillingController::Get()) billing->RestoreSubs();
}

void UINewVipPassWindow::OnClickPrivacyPolicy() {
    UtilUI::OpenURL(WorldParam("PolicyUrl", std::string()));
}

void UINewVipPassWindow::OnSubscriptionPolicy() {
    UtilUI::OpenURL(WorldParam("SubscriptionPolicyUrl", std::string()));
}

// The ids come from the links in `txtPolicy`: "1" opens the privacy policy and "2" the terms of
// service. Any other id does nothing.
void UINewVipPassWindow::OnHrefClick(const std::string& linkId) {
    if (linkId == "1") UtilUI::OpenURL(WorldParam("PolicyUrl", std::string()));
    if (linkId == "2") UtilUI::OpenURL(WorldParam("ServiceUrl", std::string()));
}

void UINewVipPassWindow::Hide() {
    // Back to the starting position, so the next showing doesn't open partway down.
    scroll->SetNormalizedPosition({0, 1});
    UIPopupWindow::Hide();
    // Taken out of the member before the call, so it runs once per showing and a callback that
    // opens this page again can store a new one without losing it.
    const Action<int> hidden = std::exchange(m_hideCallBack, nullptr);
    hidden(m_iInfullResult);
    // The source is cleared only after this visit has been reported.
    TATools::SendChargePageInfo(stayTime, ShopType::VIP, m_iSourceType);
    TATools::ClearPopupWindowSource();
    // Reset after the callback, which can therefore still read the form of the offer; the next
    // showing doesn't inherit it.
    GuildLogic::IsAdvanceVip = 0;
}

} // namespace Zandrel

/*
 * Shows the remove-ads product and reports each step to analytics under a name derived from the
 * reason it opened. ShowWindow stores that reason, which later decides how closing works: a plain
 * hide, or a flight into the entrance that ends in ResetUI. A purchase hides the window directly
 * and fires the event for hiding the entrance.
 */
#include "game/ads/adfree/UIActivityRemoveAdWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/platform/TATools.h"
#include "game/shop/ShopLogic.h"

namespace Zandrel {

namespace {

constexpr int popup_normal_ad_free = 8001;
constexpr int remove_ad = 1010;
constexpr int Bought = 1;

} // namespace

REGISTER_COMPONENT(UIActivityRemoveAdWindow)

void UIActivityRemoveAdWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIActivityRemoveAdWindow::OnClickBuy);
}

void UIActivityRemoveAdWindow::ShowWindow(ENormalAdFreeOpenType type, EVipAdFreeOpenType vipType) {
    mOpenType = type;
    mVipOpenType = vipType;
    // Undoes a flight that was still running, so a reopened window does not start shrunken and off
    // its place.
    m_fly.ResetUI();
    Show();
    const auto product = Config::Get()->infull_config->GetInfullConfigById(RemoveAdsPayId);
    txtCost->SetLiteralText(product ? product->GetShowPrice(true) : std::string());
    TATools::SendPopupWindow(type == ENormalAdFreeOpenType::NormalBanner ? remove_ad : popup_normal_ad_free,
                             ActivityName());
    TATools::NewGiftShowWindow(ActivityName(), RemoveAdsPayId);
}

std::string UIActivityRemoveAdWindow::ActivityName() const {
    return mOpenType == ENormalAdFreeOpenType::NormalBanner ? EnumName(EActivityType::RemoveAd) : EnumName(mOpenType);
}

void UIActivityRemoveAdWindow::OnClickBuy() {
    TATools::NewGiftClickBuyBtn(ActivityName(), RemoveAdsPayId);
    LogicMgr::Get()->m_ShopLogic->StartPay(RemoveAdsPayId, {this, &UIActivityRemoveAdWindow::OnPayResult},
                                           ActivityName());
}

void UIActivityRemoveAdWindow::OnPayResult(int result) {
    // Any other answer leaves the window open, so the player can try again.
    if (result != Bought) return;
    Hide();
    TATools::NewGiftBuySucess(ActivityName(), RemoveAdsPayId);
    if (const auto events = EventComponent::Get()) events->Fire(this, BookHideAdFreeEntranceEventArgs::Create());
}

void UIActivityRemoveAdWindow::OnClickClose() {
    const bool fromAnAd =
        mOpenType == ENormalAdFreeOpenType::NormalAdFreePopup ||
        (mOpenType == ENormalAdFreeOpenType::NormalAdFreeSeeMore && mVipOpenType == EVipAdFreeOpenType::VipAdFreePopup);
    // A second close during the flight would save the half-shrunken pose as the one to restore.
    if (m_fly.IsFlying()) return;
    // The check runs only for offers that trace back to an ad. With NormalAdFreeSeeMore and
    // VipAdFreePopup, for example, it is asked, yet the window then just hides.
    const bool entrance = fromAnAd && LogicMgr::Get()->mAdFreeUILogic->CheckFloatingByCloseAdFreeAfter();
    // Only an offer that an ad brought flies; one opened from the VIP offer simply closes.
    if (entrance && mOpenType == ENormalAdFreeOpenType::NormalAdFreePopup && AdFreeFly::CanFly())
        m_fly.MoveToButtonAnim(animGroup ? Ref<Node>(animGroup) : GetNode(), m_imgMask, m_imgBlur, true,
                               {this, &UIActivityRemoveAdWindow::ResetUI});
    else
        Hide();
}

void UIActivityRemoveAdWindow::ResetUI() {
    // Hidden at once and only then restored, otherwise the body would flash up at full size after
    // landing.
    ImmediatelyHide();
    m_fly.ResetUI();
}

} // namespace Zandrel

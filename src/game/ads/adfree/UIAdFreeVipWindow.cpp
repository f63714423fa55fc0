/*
 * Offers VIP with two ways on: the subscription page, whose answer returns to OnVipBack, or the
 * remove-ads window, which takes this one's place. ShowWindow resets the state of the last
 * opening. The close button hides the window directly unless an ad brought the offer, in which
 * case CloseUI decides between hiding and flying to the entrance.
 */
#include "game/ads/adfree/UIAdFreeVipWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/ads/adfree/UIActivityRemoveAdWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/platform/TATools.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

constexpr int popup_vip_ad_free = 8002;
constexpr int VipGoodsId = 302;
constexpr int VipSubscriptionPage = 1;
constexpr int Bought = 1;

} // namespace

REGISTER_COMPONENT(UIAdFreeVipWindow)

void UIAdFreeVipWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnFindOutMore->onClick.Add(this, &UIAdFreeVipWindow::OnClickFindOutMoreBtn);
    btnSeeMore->onClick.Add(this, &UIAdFreeVipWindow::OnClickSeeMoreOptionsBtn);
}

void UIAdFreeVipWindow::ShowWindow(EVipAdFreeOpenType type) {
    mOpenType = type;
    mClickCloseBtn = false;
    // A flight left over from the last opening is undone before the window shows again.
    m_fly.ResetUI();
    Show();
    TATools::SendPopupWindow(popup_vip_ad_free, EnumName(type));
    TATools::NewGiftShowWindow(type, VipGoodsId);
}

void UIAdFreeVipWindow::OnClickFindOutMoreBtn() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipSubscriptionPage, {this, &UIAdFreeVipWindow::OnVipBack}, false,
                                                   EVipSourceType::Normal);
}

void UIAdFreeVipWindow::OnVipBack(int bought) {
    if (bought == Bought) {
        // Only a purchase closes the offer; after any other answer the player is back in front of
        // it.
        NormalHide();
        TATools::NewGiftBuySucess(mOpenType, VipGoodsId);
        if (const auto events = EventComponent::Get()) events->Fire(this, BookHideAdFreeEntranceEventArgs::Create());
    }
    TATools::NewGiftClickBuyBtn(mOpenType, VipGoodsId);
}

void UIAdFreeVipWindow::OnClickSeeMoreOptionsBtn() {
    NormalHide();
    // The reason is handed on so that the other window knows whether an ad started the chain and
    // asks for the entrance when it closes.
    UI::Get()->GetWindow<UIActivityRemoveAdWindow>()->ShowWindow(ENormalAdFreeOpenType::NormalAdFreeSeeMore, mOpenType);
}

void UIAdFreeVipWindow::OnClickCloseBtn() {
    // The flight is already closing the window, and starting it anew would store a shrunken pose
    // as the original.
    if (m_fly.IsFlying()) return;
    if (mOpenType != EVipAdFreeOpenType::VipAdFreePopup) return NormalHide();
    mClickCloseBtn = true;
    CloseUI();
}

void UIAdFreeVipWindow::CloseUI() {
    // The flag guards the check, so the entrance is asked for only when the close button led here.
    const bool entrance = mClickCloseBtn && LogicMgr::Get()->mAdFreeUILogic->CheckFloatingByCloseAdFreeAfter();
    if (entrance && mOpenType == EVipAdFreeOpenType::VipAdFreePopup && AdFreeFly::CanFly())
        m_fly.MoveToButtonAnim(animGroup ? Ref<Node>(animGroup) : GetNode(), m_imgMask, m_imgBlur, false,
                               {this, &UIAdFreeVipWindow::ResetUI});
    else
        NormalHide();
}

void UIAdFreeVipWindow::ResetUI() {
    // The window has to be gone before the body regains its size and place, or the offer would
    // appear once more.
    ImmediatelyHide();
    m_fly.ResetUI();
}

void UIAdFreeVipWindow::NormalHide() {
    Hide();
}

} // namespace Zandrel

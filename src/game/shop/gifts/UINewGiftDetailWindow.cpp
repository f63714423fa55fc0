/*
 * Switches one popup between a panel for several gifts and a panel for a single one, by the number
 * of enabled gifts and the place it was opened from. RefreshShow takes the count from the gift
 * logic and fills both panels. The single panel's clock is driven from OnFrame, while the other
 * reports its expiries through two callbacks set at creation. Clicks and expiries meet in
 * OnClickCloseButton, which hides the window and then runs the close callback.
 */
#include "game/shop/gifts/UINewGiftDetailWindow.h"

#include "engine/scene/Delay.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/gifts/UINewGiftPanels.h"

namespace Zandrel {
namespace {

constexpr int SeveralOffers = 2;

} // namespace

REGISTER_COMPONENT(UINewGiftDetailWindow)

void UINewGiftDetailWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    const Ref<UINewGiftTopPanel> top = uINewGiftMultipalDetailPanel->topPanel;
    // The two expiries differ: this one closes the window and may open a single gift's window
    // after it, the other just closes.
    top->onLimitExpired = {this, &UINewGiftDetailWindow::OnTopLimitExpired};
    top->onExpired = {this, &UINewGiftDetailWindow::OnClickCloseButton};
}

void UINewGiftDetailWindow::ShowWindow(EGiftSourceType giftSourceType, Action<> hideCallBack, Action<> closeCallBack) {
    CompletePendingHide();
    m_HideCallBack = std::move(hideCallBack);
    m_CloseCallBack = std::move(closeCallBack);
    const auto logic = CurrentGiftLogic(m_logic);
    m_GiftSourceType = giftSourceType;
    // The panels are set up once, at the first opening, and before RefreshShow refreshes them.
    if (std::exchange(m_bFirstInit, false)) {
        uINewGiftMultipalDetailPanel->limitGiftDetailPanel->InitPanel(true);
        uINewGiftSingleDetailPanel->limitGiftDetailPanel->InitPanel(false);
    }
    // Updates the gift count, which the choice of panel to report below relies on.
    RefreshShow();
    Show();
    // Only the panel on show reports its gift.
    if (IsShowMul())
        uINewGiftMultipalDetailPanel->topPanel->SendTaGift();
    else
        uINewGiftSingleDetailPanel->limitGiftDetailPanel->SendTAGift();
}

bool UINewGiftDetailWindow::IsShowMul() const {
    // The shop and the banner get the single panel whatever the count: three gifts opened from the
    // shop show one, three opened as normal show the panel for several.
    return m_iGiftCount >= SeveralOffers && m_GiftSourceType != EGiftSourceType::Shop &&
           m_GiftSourceType != EGiftSourceType::Banner;
}

void UINewGiftDetailWindow::RefreshShow() {
    const auto logic = CurrentGiftLogic(m_logic);
    if (!logic) return;
    m_iGiftCount = logic->GetEnableGiftCount();
    const bool several = IsShowMul();
    uINewGiftMultipalDetailPanel->OwnNode().SetActive(several);
    uINewGiftSingleDetailPanel->OwnNode().SetActive(!several);
    uINewGiftMultipalDetailPanel->topPanel->RefreshPanel();
    uINewGiftMultipalDetailPanel->limitGiftDetailPanel->RefreshPanel();
    // A limit time of 0 means there is no clock to show.
    uINewGiftSingleDetailPanel->panelTime->SetActive(logic->GetLimitGiftTime() != 0);
    uINewGiftSingleDetailPanel->limitGiftDetailPanel->RefreshPanel();
    // Makes the next frame draw the clock even if the second has not changed since the last one.
    m_iShownSecond = -1;
}

void UINewGiftDetailWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (!uINewGiftSingleDetailPanel->OwnNode().IsActive() || IsHiding()) return;
    const auto logic = CurrentGiftLogic(m_logic);
    // The clock moves by whole seconds: nothing is laid out again in between.
    const int now = UtilTime::GetServerTime();
    // Without the logic the second is not stored, so the clock is drawn as soon as the logic is
    // there.
    if (!logic || now == std::exchange(m_iShownSecond, now)) return;
    // The logic gets the close handler along with the clock's nodes, so that it can end the
    // window.
    logic->RefreshLimitGiftTime(uINewGiftSingleDetailPanel->panelTime, uINewGiftSingleDetailPanel->txtTime,
                                {this, &UINewGiftDetailWindow::OnClickCloseButton});
}

void UINewGiftDetailWindow::OnTopLimitExpired() {
    if (IsHiding() || !IsVisible()) return;
    // Read before closing, while the panel still holds the gift that expired; the callbacks run by
    // closing could change it.
    const Shared<ConfigGift> top = uINewGiftMultipalDetailPanel->topPanel->Config();
    OnClickCloseButton();
    const auto logic = CurrentGiftLogic(m_logic);
    if (!top || !logic) return;
    // The single window opens a frame later, once this one's callbacks have run.
    Delay::After(0, {logic, [top] {
                         const auto gifts = LogicMgr::Get()->m_GiftLogic;
                         if (!gifts) return;
                         if (top->type == UIGiftLogic::IceBreakGiftType)
                             gifts->ShowIceBreakWindow(EGiftSourceType::normal, {}, {}, "");
                         else if (top->type == UIGiftLogic::NewerGiftType)
                             gifts->ShowNewGiftWindow(EGiftSourceType::normal, {}, {}, "");
                     }});
}

void UINewGiftDetailWindow::OnClickCloseButton() {
    // A click and an expiry that come together close the window once; the second finds it hiding
    // or no longer visible.
    if (IsHiding() || !IsVisible()) return;
    Hide();
    const Action<> close = std::exchange(m_CloseCallBack, nullptr);
    if (close) close();
}

void UINewGiftDetailWindow::OnClickClose() {
    OnClickCloseButton();
}

void UINewGiftDetailWindow::Hide() {
    UIPopupWindow::Hide();
    // Taken out before the call, so it runs once. When closing by button or expiry it comes before
    // the close callback.
    const Action<> hidden = std::exchange(m_HideCallBack, nullptr);
    if (hidden) hidden();
    TATools::ClearPopupWindowSource();
}

void UINewGiftDetailWindow::OnShowEffectObject() {
    UIPopupWindow::OnShowEffectObject();
    // These nodes are switched here and in OnHideEffectObject, in step with the base window's own
    // effects.
    for (const Ref<Node>& effect : effects) effect->SetActive(true);
}

void UINewGiftDetailWindow::OnHideEffectObject() {
    UIPopupWindow::OnHideEffectObject();
    for (const Ref<Node>& effect : effects) effect->SetActive(false);
}

} // namespace Zandrel

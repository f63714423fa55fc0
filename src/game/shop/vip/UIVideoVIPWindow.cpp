/*
 * Offers a video's reward beside a VIP purchase. The claim button stays hidden until the show
 * tween completes, and both buttons can end in the same stored claim action.
 */
#include "game/shop/vip/UIVideoVIPWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/kernel/LogicMgr.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/ShopLogic.h"

namespace Zandrel {

REGISTER_COMPONENT(UIVideoVIPWindow)

void UIVideoVIPWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UIVideoVIPWindow::OnClaimBtnClick);
    btnVip->onClick.Add(this, &UIVideoVIPWindow::OnVipBtnClick);
}

void UIVideoVIPWindow::SetProperty(Action<> claimAction) {
    mClaimDiamondAction = std::move(claimAction);
    btnClaim->OwnNode().SetActive(false);
    Show();
}

void UIVideoVIPWindow::OnActivated() {
    UIPopupWindow::OnActivated();
    TATools::SendPopupWindow(PopupId);
}

void UIVideoVIPWindow::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    btnClaim->OwnNode().SetActive(true);
}

void UIVideoVIPWindow::OnClaimBtnClick() {
    // The local copy keeps the callable alive while it runs, even if it calls SetProperty and
    // replaces the member.
    const Action<> claim = mClaimDiamondAction;
    claim();
    Hide();
}

void UIVideoVIPWindow::OnVipBtnClick() {
    // A player who is a VIP by now claims through this button, so no purchase page opens.
    if (UserData().IsVip()) return OnClaimBtnClick();
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1, {this, &UIVideoVIPWindow::OnVipPageHidden}, true,
                                                   EVipSourceType::VideoVip);
}

void UIVideoVIPWindow::OnVipPageHidden(int result) {
    // With the claim button gone, the VIP button remains as the way to claim.
    if (result == 1) btnClaim->OwnNode().SetActive(false);
}

} // namespace Zandrel

/*
 * Drives two small pop-ups that lead on from inviting. The first sends a guest to the sign-in
 * window, or raises the limit notice once SetMax was called. The second opens the share window
 * with the player's invite code. Both set their texts on the first update.
 */
#include "game/social/invite/UIInviteTipWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/platform/TATools.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/social/share/UIShareWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIInviteTipWindow)
REGISTER_COMPONENT(UIInviteSkillTipWindow)

void UIInviteTipWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    okBtn->onClick.Add(this, &UIInviteTipWindow::OnOkClick);
}

void UIInviteTipWindow::OnFirstUpdate() {
    UIPopupWindow::OnFirstUpdate();
    Refresh();
}

void UIInviteTipWindow::Refresh() {
    titleText->SetText("^text_invite_tipb__title");
    infoText->SetText("^text_invite_tipb__info");
    gotoText->SetText("^text_invite_tipb__goto");
}

void UIInviteTipWindow::OnOkClick() {
    // In this mode the tip stays open under the alert and the sign-in is not reached.
    if (max) {
        TipMax();
        return;
    }
    Hide();
    UI::Get()->ShowWindow<UILoginWindow>();
}

void UIInviteTipWindow::TipMax() {
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_invite_max");
}

void UIInviteSkillTipWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    okBtn->onClick.Add(this, &UIInviteSkillTipWindow::OnOkClick);
}

void UIInviteSkillTipWindow::OnFirstUpdate() {
    UIPopupWindow::OnFirstUpdate();
    Refresh();
}

void UIInviteSkillTipWindow::Refresh() {
    titleText->SetText("^text_invite_tipa__title");
    infoText->SetText("^text_invite_tipa_info_new");
    shareText->SetText("^text_invite_tipa_btn");
}

void UIInviteSkillTipWindow::OnOkClick() {
    Hide();
    const auto share = UI::Get()->GetWindow<UIShareWindow>();
    share->Show();
    // The opener hands over the info after Show and it may be empty if the service has not
    // answered yet, so the code falls back to an empty text.
    share->SetShareSource(ShareSource::InviteTip, inviteInfo ? inviteInfo->inviteCode : "");
    TATools::SendBtnClick(BtnName::inviting_share_3);
}

} // namespace Zandrel

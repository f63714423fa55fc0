#include "game/social/invite/UIInviteCodeWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/social/invite/InviteCodeLogic.h"

namespace Zandrel {

REGISTER_COMPONENT(UIInviteCodeWindow)

void UIInviteCodeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    submitBtn->onClick.Add(this, &UIInviteCodeWindow::OnOkClick);
    closeBtn->onClick.Add(this, &UIInviteCodeWindow::OnCloseClick);
}

void UIInviteCodeWindow::Refresh() {
    ISavedPrefs::SetInt(InviteCodeLogic::RedPointKey, 0, true);
    titleText->SetLiteralText(Strings::ToUpper(Text("^text_invite_code_title")));
    enterText->SetText("^text_invite_code_enter_tip");
    submitBtnText->SetText("^text_invite_code_submit_tip");
}

void UIInviteCodeWindow::OnOkClick() {
    // As typed: the service trims it and decides.
    if (!codeInput->Text().empty()) HttpMsgReq::SendInputInviteCode(codeInput->Text());
}

void UIInviteCodeWindow::OnCloseClick() {
    Hide();
}

} // namespace Zandrel

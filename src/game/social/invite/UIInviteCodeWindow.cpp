#include "game/social/invite/UIInviteCodeWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/social/invite/InviteCodeLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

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
    // As typed: the service trims it and decides. Rewarded before an answer lost on the way back, it goes once more for
    // the service's first answer.
    if (Strings::IsBlank(codeInput->Text()))
        return UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_invite_code_empty");
    SendAgainWhenLost(HttpMsgReq::SendInputInviteCode(codeInput->Text()), HttpMsgId::INVITE_INPUT_CODE);
}

void UIInviteCodeWindow::OnCloseClick() {
    Hide();
}

} // namespace Zandrel

/*
 * Edits the player's signature and sends it to the service. ShowWindow loads the length limits and
 * the current text, and each change of the input redraws the counter. Confirming checks the length
 * and sends the text; SetSign then stores what the request carried, runs the caller's callback and
 * closes. The player data therefore stays as it was until that callback arrives.
 */
#include "game/profile/edit/UIProfileEditSignWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {
namespace {

PlayerInfoData& Info() {
    return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
}

} // namespace

REGISTER_COMPONENT(UIProfileEditSignWindow)

void UIProfileEditSignWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    inputSign->onChange.Add(this, [this](const std::string&) { OnInputChange(); });
    btnSignConfirm->onClick.Add(this, &UIProfileEditSignWindow::OnClickConfirmBtn);
    btnSignCancel->onClick.Add(this, &UIProfileEditSignWindow::OnClickCancelBtn);
}

void UIProfileEditSignWindow::ShowWindow(Action<> updateCallback) {
    m_updateCallback = std::move(updateCallback);
    Show();
    // Both limits are read again at each opening, and before the counter is drawn, since it prints
    // m_maxLen.
    m_minLen = WorldParam("sign_min_len", DefaultMinLen);
    m_maxLen = WorldParam("sign_max_len", DefaultMaxLen);
    inputSign->SetLimit(m_maxLen);
    inputSign->SetText(Info().personalSign);
    // Called directly, so the counter is right even if setting the text raises no change event.
    OnInputChange();
}

void UIProfileEditSignWindow::OnInputChange() {
    txtWordCount->SetLiteralText(Format("{}/{}", Strings::Length16(inputSign->Text()), m_maxLen));
}

void UIProfileEditSignWindow::OnClickConfirmBtn() {
    // As typed: what the player wrote is what others read.
    const std::string& sign = inputSign->Text();
    // The same measure as the counter, so the number the player sees is the one checked here.
    const int length = Strings::Length16(sign);
    if (length > m_maxLen) return;
    // With a minimum of 0 an empty text passes, which lets a player clear the signature.
    if (length < m_minLen)
        return UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", Text("^text_min_alert", m_minLen),
                                                                 {}, {}, false, true);
    // An unchanged signature closes the window with no request and no callback.
    if (sign == Info().personalSign) return Hide();
    HttpMsgReq::SendEditSignReq(sign, {this, &UIProfileEditSignWindow::SetSign});
}

void UIProfileEditSignWindow::OnClickCancelBtn() {
    Hide();
}

void UIProfileEditSignWindow::HandleEscape() {
    OnClickCancelBtn();
}

void UIProfileEditSignWindow::SetSign(const EditPlayerInfoReqDef& req) {
    // A request without a signature is stored as an empty one, which the edit window shows as its
    // input prompt.
    Info().personalSign = req.personalSign.value_or("");
    if (m_updateCallback) m_updateCallback();
    Hide();
}

} // namespace Zandrel

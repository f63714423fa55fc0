/*
 * Changes the player's nickname, free the first time and for diamonds after that. ShowWindow loads
 * the price and length limits and picks the button to show from the rename count. Confirming
 * checks the name here and sends it with the price; Rename, run with the accepted request, takes
 * the diamonds, stores the name and raises the count. Until then no player data changes.
 */
#include "game/profile/edit/UIProfileRenameWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {
namespace {

/// An alert without a cross, for a name or signature that cannot go.
void Tell(const std::string& message) {
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", message, {}, {}, false, true);
}

PlayerInfoData& Info() {
    return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
}

} // namespace

REGISTER_COMPONENT(UIProfileRenameWindow)

void UIProfileRenameWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    inputNickname->onChange.Add(this, [this](const std::string&) { OnInputChange(); });
    objBtnConfirm->onClick.Add(this, &UIProfileRenameWindow::OnClickConfirmBtn);
    // Both buttons share one handler, which works out the price from the rename count and not from
    // the button pressed.
    objBtnPay->onClick.Add(this, &UIProfileRenameWindow::OnClickConfirmBtn);
    btnRenameCancel->onClick.Add(this, &UIProfileRenameWindow::OnClickCancelBtn);
}

void UIProfileRenameWindow::ShowWindow(Action<> updateCallback) {
    m_updateCallback = std::move(updateCallback);
    Show();
    m_price = WorldParam("rename_price", DefaultPrice);
    m_minLen = WorldParam("rename_min_len", DefaultMinLen);
    m_maxLen = WorldParam("rename_max_len", DefaultMaxLen);
    inputNickname->SetLimit(m_maxLen);
    inputNickname->SetText(UserData().m_sNickName);
    OnInputChange();
    txtPrice->SetLiteralText(std::to_string(m_price));
    // The free button with its tip and the paying button exclude each other.
    const bool free = Info().renameCount < 1;
    objBtnConfirm->OwnNode().SetActive(free);
    objTxtTips->SetActive(free);
    objBtnPay->OwnNode().SetActive(!free);
}

void UIProfileRenameWindow::OnInputChange() {
    txtWordCount->SetLiteralText(Format("{}/{}", Strings::Length16(inputNickname->Text()), m_maxLen));
}

void UIProfileRenameWindow::OnClickConfirmBtn() {
    // Trimmed before any check, so spaces around a name do not help it reach the minimum: "  Ann "
    // counts as 3 and is refused at a minimum of 4, though the counter, which measures the raw
    // input, shows 6.
    const std::string name = Strings::Trim(inputNickname->Text());
    const int length = Strings::Length16(name);
    if (length > m_maxLen) return;
    if (length < m_minLen) return Tell(Text("^text_min_alert", m_minLen));
    // Compared after trimming, so the old name with spaces added is still no change and costs
    // nothing.
    if (name == UserData().m_sNickName) return Tell(Text("^text_rename_no_change"));
    // The service charges its own price and refuses another, so the deduction on success agrees with it.
    Action<const EditPlayerInfoReqDef&> renamed{this, &UIProfileRenameWindow::Rename};
    // A rename whose answer is lost after the service took its price goes once more for that answer.
    if (Info().renameCount < 1)
        return SendAgainWhenLost(HttpMsgReq::SendEditNickNameReq(name, 0, std::move(renamed)),
                                 HttpMsgId::EDIT_PLAYER_INFO);
    // Having exactly the price is enough: at a price of 20, 20 diamonds send the request and 19
    // lead to the alert below with nothing sent.
    if (UserData().GetDiamond() >= m_price)
        return SendAgainWhenLost(HttpMsgReq::SendEditNickNameReq(name, m_price, std::move(renamed)),
                                 HttpMsgId::EDIT_PLAYER_INFO);
    Tell(Text("^text_not_enough_diamond"));
}

void UIProfileRenameWindow::OnClickCancelBtn() {
    Hide();
}

void UIProfileRenameWindow::HandleEscape() {
    OnClickCancelBtn();
}

void UIProfileRenameWindow::Rename(const EditPlayerInfoReqDef& req) {
    // Takes the price the request carried, not m_price, so a free rename sent with 0 deducts
    // nothing.
    if (req.price > 0) UserData().AddDiamond(-req.price);
    UserData().m_sNickName = req.nickName.value_or("");
    // Raised here so that the next opening already shows the paying button.
    ++Info().renameCount;
    if (m_updateCallback) m_updateCallback();
    Hide();
}

} // namespace Zandrel

/*
 * Runs two account deletion windows, one that files a request behind a countdown and one that
 * deletes directly. Both fill their text through `MakeDeletionLines`, ask for confirmation in an
 * alert and then only send a message. What follows happens in the reply handlers at the top, which
 * act on success alone, so a refused deletion leaves the player signed in and the game running.
 */
#include "game/social/delete/UIDeleteUserRequestWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Loop.h"
#include "game/config/Texts.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIDeleteUserRequestWindow)
REGISTER_COMPONENT(UIDeleteUserWindow)

namespace {

/// The pop-up id that analytics knows the deletion pages by.
constexpr int delete_ios_confirm = 1002;

// A guest's game quits and returns before `OnLoginOut`; every other login type is signed out and
// the game goes on.
void HandleDeleteUserRequestRes(const DeleteUserRequestResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (UserData().m_iLoginType == int(ELoginType::Guest)) return Loop::RequestQuit();
    UserData().OnLoginOut();
}
REPLY_HANDLER(DELETE_USER_REQUEST, HandleDeleteUserRequestRes)

void HandleDeleteUser(const DeleteUserRes& res) {
    if (res.code == HttpResultCode::SUCCESS) Loop::RequestQuit();
}
REPLY_HANDLER(DELETE_USER, HandleDeleteUser)

} // namespace

// Appends to whatever `textContent` already holds. Both windows call it from `OnCreated`, so
// showing a window again does not double the lines.
void MakeDeletionLines(const Ref<Node>& textBlueprint, const Ref<Node>& textContent, const std::string& info) {
    textBlueprint->SetActive(false);
    for (const std::string& line : Strings::Split(info, '\n')) {
        const Ref<Node> made = textBlueprint->Clone(textContent);
        // The template was switched off above, so each copy has to be switched on.
        made->SetActive(true);
        made->Get<Label>()->SetLiteralText(line);
    }
}

void UIDeleteUserRequestWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    objBtnDelete->onClick.Add(this, &UIDeleteUserRequestWindow::OnDeleteClick);
    info = Text("^text_del_req_content");
    MakeDeletionLines(textBlueprint, textContent, info);
    // Reported on creation, not at each showing. Both windows send the same id.
    TATools::SendPopupWindow(delete_ios_confirm);
}

void UIDeleteUserRequestWindow::Show() {
    UIPopupWindow::Show();
    // The delete button is hidden before the countdown starts, so a second showing cannot offer
    // the button left by the first.
    objBtnDelete->GetNode()->SetActive(false);
    objBtnWait->GetNode()->SetActive(true);
    // A new showing counts from the start again.
    m_countdown.Stop();
    m_countdown = StartRoutine(WaitTime());
}

Routine UIDeleteUserRequestWindow::WaitTime() {
    // Shows 15 down to 0 and holds each figure for a second, 0 included, so the button comes after
    // sixteen waits. The loop leaves `m_counter` at -1, which `Counter` reports as finished.
    for (m_counter = WaitSeconds; m_counter >= 0; --m_counter) {
        txtWait->SetText("^text_del_req_wait", m_counter);
        co_await Seconds(1);
    }
    objBtnDelete->GetNode()->SetActive(true);
    objBtnWait->GetNode()->SetActive(false);
}

void UIDeleteUserRequestWindow::OnDeleteClick() {
    // Only the confirming choice carries an action; the other is left empty, so declining sends
    // nothing.
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_warning", "^text_del_req_alert",
                                                      {this, &UIDeleteUserRequestWindow::Delete}, {});
}

void UIDeleteUserRequestWindow::Delete() {
    HttpMsgReq::SendDeleteUserRequestReq();
}

void UIDeleteUserWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    objBtnDelete->onClick.Add(this, &UIDeleteUserWindow::OnDeleteClick);
    info = Text("^text_delete_info");
    MakeDeletionLines(textBlueprint, textContent, info);
    TATools::SendPopupWindow(delete_ios_confirm);
}

// No countdown guards this button; the alert is the one step between the tap and the message.
void UIDeleteUserWindow::OnDeleteClick() {
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_warning", "^text_del_account",
                                                      {this, &UIDeleteUserWindow::Delete}, {});
}

void UIDeleteUserWindow::Delete() {
    HttpMsgReq::SendDeleteUser();
}

} // namespace Zandrel

/*
 * Works on one chat line at a time: showing the window copies the line, and the buttons act on
 * that copy. Mentioning and copying hand text to the chat room's input if that window is found.
 * Reporting passes a confirmation and a request, and only the answer stores the mark that hides
 * the report button when the same line is shown again.
 */
#include "game/social/chat/UIChatRoomReportWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/gfx/InputQueue.h"
#include "game/config/Texts.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/SavedPrefKeys.h"
#include "game/social/chat/UIChatRoomWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/notices/UILittleAlertWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIChatRoomReportWindow)

std::string UIChatRoomReportWindow::ReportKey(const TcpChatMessageResDef& msg) {
    return Concat(SavedPrefKeys::chatroomReport, msg.userId, msg.time);
}

void UIChatRoomReportWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnAt->onClick.Add(this, &UIChatRoomReportWindow::OnClickAt);
    btnCopy->onClick.Add(this, &UIChatRoomReportWindow::OnClickCopy);
    objBtnReport->onClick.Add(this, &UIChatRoomReportWindow::OnClickReport);
    btnCancel->onClick.Add(this, &UIChatRoomReportWindow::OnClickCancel);
}

// A line reported once offers no report again, also after a restart.
void UIChatRoomReportWindow::ShowWindow(const TcpChatMessageResDef& msg) {
    m_msgRes = msg;
    // A line without a mark reads as the default 0, so the button shows; the 1 stored after a
    // report hides it.
    objBtnReport->GetNode()->SetActive(ISavedPrefs::GetInt(ReportKey(msg), 0, true) == 0);
    Show();
}

void UIChatRoomReportWindow::OnClickAt() {
    // A nickname of Ann gives "@Ann ", with the space so that typing goes on after the name.
    const std::string mention = "@" + m_msgRes.nickName + " ";
    Hide();
    if (const auto room = UI::Get()->FindWindow<UIChatRoomWindow>()) room->StartInput(mention);
}

// The copied line also starts the player's own, to change it or send it on.
void UIChatRoomReportWindow::OnClickCopy() {
    const std::string line = m_msgRes.chatMsg;
    InputQueue::SetClipboard(line);
    UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(Text("^text_copied"));
    Hide();
    if (const auto room = UI::Get()->FindWindow<UIChatRoomWindow>()) room->StartInput(line);
}

void UIChatRoomReportWindow::OnClickReport() {
    // The callbacks hold their own copy, since m_msgRes changes if the menu is shown for another
    // line before the answer comes; the mark must go to the line reported.
    const TcpChatMessageResDef msg = m_msgRes;
    Dialogs::Confirm(
        "^text_tips_title", "^text_chat_report_alert",
        {this, [this, msg] {
             SocketMsgReq::SendChatReportReq(
                 msg, {this, [this, msg] {
                           ISavedPrefs::SetInt(ReportKey(msg), 1, true);
                           UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(Text("^text_chat_report_succ"));
                           Hide();
                       }});
         }});
}

void UIChatRoomReportWindow::OnClickCancel() {
    Hide();
}

void UIChatRoomReportWindow::HandleEscape() {
    OnClickCancel();
}

} // namespace Zandrel

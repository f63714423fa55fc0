/*
 * Opens a small menu on a board entry and carries out the deletion or the report picked there.
 * ShowWindow decides which of the two buttons shows and stores the entry's ids and the caller's
 * callback. A click asks for confirmation, the confirmed request goes out with the stored ids, and
 * its answer reaches Done, which tells the player, then the caller, and hides the menu.
 */
#include "game/social/board/UIMessageBoardMenuWindow.h"

#include "engine/canvas/controls/Button.h"
#include "game/config/Texts.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/board/UIMessageBoardWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/notices/UILittleAlertWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMessageBoardMenuWindow)

void UIMessageBoardMenuWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnReport->onClick.Add(this, &UIMessageBoardMenuWindow::OnClickReport);
    btnDelete->onClick.Add(this, &UIMessageBoardMenuWindow::OnClickDelete);
    btnCancel->onClick.Add(this, &UIMessageBoardMenuWindow::OnClickCancel);
}

// The owner deletes anything on the board, an author their own anywhere; the rest may report, once unlocked.
void UIMessageBoardMenuWindow::ShowWindow(int boardUserId, int entryId, int authorId, Action<MenuType> callback) {
    const int me = UserData().m_iUserID;
    const bool mayDelete = me == boardUserId || me == authorId;
    // Neither owner nor author, so only a report is left, and that needs MayWrite. A menu still
    // open from another entry is hidden, since its ids and callback belong to that entry.
    if (!mayDelete && !UIMessageBoardWindow::MayWrite(boardUserId)) {
        if (IsVisible()) Hide();
        return;
    }
    // Exactly one of the two buttons shows: whoever may delete the entry is not offered a report.
    btnDelete->GetNode()->SetActive(mayDelete);
    btnReport->GetNode()->SetActive(!mayDelete);
    Show();
    m_fromUserId = boardUserId;
    m_commentId = entryId;
    m_callback = std::move(callback);
}

void UIMessageBoardMenuWindow::OnClickReport() {
    Dialogs::Confirm("^text_tips_title", "^text_chat_report_alert",
                     {this, [this] {
                          HttpMsgReq::SendBoardReportReq(
                              m_fromUserId, m_commentId,
                              {this, [this] { Done(MenuType::Report, "^text_chat_report_succ"); }});
                      }});
}

void UIMessageBoardMenuWindow::OnClickDelete() {
    Dialogs::Confirm("^text_tips_title", "^text_board_del_alert",
                     {this, [this] {
                          // A deletion whose answer was lost may have been made: it goes once more, so the entry
                          // leaves the board as it left the service.
                          SendAgainWhenLost(HttpMsgReq::SendBoardDeleteReq(
                                                m_fromUserId, m_commentId,
                                                {this, [this] { Done(MenuType::Delete, "^text_board_delete_succ"); }}),
                                            HttpMsgId::BOARD_DELETE);
                      }});
}

void UIMessageBoardMenuWindow::Done(MenuType type, std::string_view message) {
    UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(Text(message));
    // Called through a copy, so the running callback stays whole even if m_callback is replaced
    // meanwhile.
    if (const Action<MenuType> callback = m_callback) callback(type);
    Hide();
}

void UIMessageBoardMenuWindow::OnClickCancel() {
    Hide();
}

void UIMessageBoardMenuWindow::HandleEscape() {
    Hide();
}

} // namespace Zandrel

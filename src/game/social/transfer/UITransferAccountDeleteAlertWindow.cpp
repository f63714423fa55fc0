/*
 * Asks a two-button question with texts and callbacks given by the caller. ShowWindow stores both
 * callbacks before showing, and each button runs its own callback, if there is one, and then hides
 * the window.
 */
#include "game/social/transfer/UITransferAccountDeleteAlertWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(UITransferAccountDeleteAlertWindow)

void UITransferAccountDeleteAlertWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UITransferAccountDeleteAlertWindow::OnClickConfirm);
    btnCancel->onClick.Add(this, &UITransferAccountDeleteAlertWindow::OnClickCancel);
}

void UITransferAccountDeleteAlertWindow::ShowWindow(const std::string& title, const std::string& content,
                                                    Action<> confirmAction, Action<> cancelAction) {
    // Both are replaced on every call, so an empty action also drops the one left from the
    // previous question.
    m_ConfirmAction = std::move(confirmAction);
    m_CancelAction = std::move(cancelAction);
    txtTitle->SetLiteralText(title);
    txtContent->SetLiteralText(content);
    Show();
}

void UITransferAccountDeleteAlertWindow::OnClickConfirm() {
    // The callback runs before the window hides, so one that shows this same window again would
    // see it closed straight after.
    if (m_ConfirmAction) m_ConfirmAction();
    Hide();
}

void UITransferAccountDeleteAlertWindow::OnClickCancel() {
    if (m_CancelAction) m_CancelAction();
    Hide();
}

} // namespace Zandrel

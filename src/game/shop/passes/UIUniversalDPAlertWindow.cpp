/*
 * Asks for a yes or no and runs the one matching action. ShowWindow stores both actions; confirm
 * and cancel hide the window, drop the other action and run their own.
 */
#include "game/shop/passes/UIUniversalDPAlertWindow.h"

#include "engine/canvas/CanvasKit.h"

namespace Zandrel {

REGISTER_COMPONENT(UIUniversalDPAlertWindow)

void UIUniversalDPAlertWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIUniversalDPAlertWindow::OnClickConfirm);
    btnCancel->onClick.Add(this, &UIUniversalDPAlertWindow::OnClickCancel);
}

void UIUniversalDPAlertWindow::ShowWindow(Action<> confirmAction, Action<> cancelAction) {
    m_confirm = std::move(confirmAction);
    m_cancel = std::move(cancelAction);
    Show();
}

void UIUniversalDPAlertWindow::OnClickConfirm() {
    Hide();
    m_cancel = nullptr;
    // Taken out of the field before it runs, so it runs once and may open this window again with
    // new actions.
    const Action<> confirmed = std::exchange(m_confirm, nullptr);
    confirmed();
}

void UIUniversalDPAlertWindow::OnClickCancel() {
    Hide();
    m_confirm = nullptr;
    const Action<> cancelled = std::exchange(m_cancel, nullptr);
    cancelled();
}

// The cross and the back key cancel.
void UIUniversalDPAlertWindow::OnClickClose() {
    OnClickCancel();
}

} // namespace Zandrel

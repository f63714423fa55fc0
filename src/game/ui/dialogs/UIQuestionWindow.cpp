/*
 * Holds the two actions of a question until its window has closed. A button records the choice and
 * starts the hiding; HidePopup then runs the matching action.
 */
#include "game/ui/dialogs/UIQuestionWindow.h"

#include "game/config/Texts.h"

namespace Zandrel {

void UIQuestionWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIQuestionWindow::OnClickConfirmBtn);
    btnCancel->onClick.Add(this, &UIQuestionWindow::OnClickCancelBtn);
}

void UIQuestionWindow::Ask(std::string_view title, Action<> confirm, Action<> cancel) {
    CompletePendingHide();
    labTitle->SetMarkup(TryText(title));
    m_confirmAction = std::move(confirm);
    m_cancelAction = std::move(cancel);
    // Confirm is the default, so a hide that does not come through the cancel button runs the
    // confirm action.
    m_iCloseType = ECloseType::Confirm;
    ++m_questionsAsked;
    Show();
}

void UIQuestionWindow::FitPanel(float messageHeight, float room) {
    bg->SetHeight(BG_MIN_H + std::max(messageHeight - room, 0.f));
}

void UIQuestionWindow::OnClickConfirmBtn() {
    Close(ECloseType::Confirm);
}

void UIQuestionWindow::OnClickCancelBtn() {
    Close(ECloseType::Cancel);
}

void UIQuestionWindow::Close(ECloseType type) {
    m_iCloseType = type;
    Hide();
}

void UIQuestionWindow::HidePopup() {
    const Action<> answer = m_iCloseType == ECloseType::Cancel ? m_cancelAction : m_confirmAction;
    // Cleared before the answer runs, as that may ask a new question and store actions here.
    m_confirmAction = m_cancelAction = nullptr;
    UIPopupWindow::HidePopup();
    answer();
}

} // namespace Zandrel

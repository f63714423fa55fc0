#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"

#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

constexpr int PromptPopup = 3004;

} // namespace

REGISTER_COMPONENT(UIPaymentOptionAlertWindow)

void UIPaymentOptionAlertWindow::MarkAnswered() {
    ISavedPrefs::SetInt(AnsweredKey, UtilTime::GetServerTime(), true);
}

void UIPaymentOptionAlertWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIPaymentOptionAlertWindow::OnClickConfirmButton);
    btnCancel->onClick.Add(this, &UIPaymentOptionAlertWindow::OnClickCancelButton);
}

void UIPaymentOptionAlertWindow::ShowWindow(Action<> confirm, Action<> cancel) {
    Show();
    confirmAction = std::move(confirm);
    cancelAction = std::move(cancel);
    TATools::SendPopupWindow(PromptPopup);
}

void UIPaymentOptionAlertWindow::OnClickConfirmButton() {
    cancelAction = {};
    if (Action<> action = std::exchange(confirmAction, {})) action();
    Hide();
}

void UIPaymentOptionAlertWindow::OnClickCancelButton() {
    confirmAction = {};
    if (Action<> action = std::exchange(cancelAction, {})) action();
    Hide();
}

void UIPaymentOptionAlertWindow::HandleEscape() {
    OnClickCancelButton();
}

} // namespace Zandrel

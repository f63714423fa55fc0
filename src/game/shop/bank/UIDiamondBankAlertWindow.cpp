/*
 * Asks a question with two answers and runs the callback that belongs to the one given. ShowWindow
 * stores the pair; buying, cancelling, the back key and closing each hide the window, clear both
 * callbacks and call at most one.
 */
#include "game/shop/bank/UIDiamondBankAlertWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(UIDiamondBankAlertWindow)

void UIDiamondBankAlertWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIDiamondBankAlertWindow::OnClickBuyButton);
    btnCancel->onClick.Add(this, &UIDiamondBankAlertWindow::OnClickCancelButton);
}

void UIDiamondBankAlertWindow::ShowWindow(std::string_view titleKey, std::string_view contentKey,
                                          Action<> confirmAction, Action<> cancelAction) {
    Show();
    txtTitle->SetText(titleKey);
    txtContent->SetText(contentKey);
    m_confirmAction = std::move(confirmAction);
    m_cancelAction = std::move(cancelAction);
}

void UIDiamondBankAlertWindow::OnClickBuyButton() {
    Hide();
    // Both members are emptied before the callback runs, so a callback that opens this window
    // again keeps the new pair it stores.
    const Action<> confirmed = std::exchange(m_confirmAction, nullptr);
    m_cancelAction = nullptr;
    confirmed();
}

void UIDiamondBankAlertWindow::OnClickCancelButton() {
    Hide();
    const Action<> cancelled = std::exchange(m_cancelAction, nullptr);
    m_confirmAction = nullptr;
    cancelled();
}

void UIDiamondBankAlertWindow::HandleEscape() {
    OnClickCancelButton();
}

void UIDiamondBankAlertWindow::OnClickClose() {
    OnClickCancelButton();
}

} // namespace Zandrel

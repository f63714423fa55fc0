/*
 * Asks for a text and reports it through the callbacks given to ShowWindow. Confirming sends the
 * tidied text and closes only if it is accepted; closing sends the raw text to the cancel
 * callback.
 */
#include "game/widgets/input/UIInputWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIInputWindow)

namespace {

std::string WithoutBlankLines(std::string_view text) {
    // " a\n\n \nb " becomes "a\nb".
    return Strings::Join(Strings::Split(Strings::Trim(text), '\n').Filter(std::not_fn(Strings::IsBlank)), "\n");
}

} // namespace

void UIInputWindow::OnCreated() {
    UIWindow::OnCreated();
    inputField->onChange.Add(this, &UIInputWindow::RefreshCount);
    btnEnter->onClick.Add(this, &UIInputWindow::OnClickEnter);
}

void UIInputWindow::ShowWindow(const std::string& text, ELineMode lineMode, int limit, Owner owner, EnterCallback enter,
                               Action<const std::string&> cancel) {
    Show();
    m_caller = std::move(owner);
    m_enterCallback = std::move(enter);
    m_cancelCallback = std::move(cancel);
    inputField->SetLineMode(lineMode);
    inputField->SetText(text);
    inputField->SetLimit(limit);
    // Called after both text and limit are set, as the counter shows the two together.
    RefreshCount();
    inputField->Focus();
    inputField->MoveCaretToEnd();
}

void UIInputWindow::RefreshCount() {
    txtCount->SetText("{0}/{1}", Strings::Length16(inputField->Text()), inputField->Limit());
}

void UIInputWindow::OnClickEnter() {
    // A copy, as the callback may show the window anew.
    const EnterCallback enter = m_enterCallback;
    // Tested from left to right, so a callback whose owner is gone is not called and the window
    // just closes. A false result keeps it open with its text.
    if (!enter || m_caller.IsGone() || enter(WithoutBlankLines(inputField->Text()))) Hide();
}

void UIInputWindow::OnClickClose() {
    m_cancelCallback(std::string(inputField->Text()));
    Hide();
}

} // namespace Zandrel

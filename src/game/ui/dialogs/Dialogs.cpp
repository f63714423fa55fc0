/*
 * Forwards each request to a shared window that the window manager supplies, and does nothing
 * while there is no manager. The question dialogs and the toast go through one helper, which fills
 * the window and reports whether it was there; the waiting overlay needs no filling and is shown
 * or hidden directly.
 */
#include "game/ui/dialogs/Dialogs.h"

#include "game/config/Texts.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/ui/dialogs/UIConfirmWindow.h"
#include "game/ui/dialogs/UITipsWindow.h"
#include "game/ui/waiting/UIWaittingWindow.h"

namespace Zandrel::Dialogs {
namespace {

template <class Window, class... Args>
bool Open(const Args&... args) {
    const Ref<Window> window = UI::Get() ? UI::Get()->GetWindow<Window>() : nullptr;
    if (window) window->ShowWindow(args...);
    return bool(window);
}

} // namespace

bool Alert(std::string_view message, Action<> confirm, Action<> cancel, bool hideClose) {
    return AlertTitled("^text_tips_title", message, confirm, cancel, hideClose);
}

bool AlertTitled(std::string_view title, std::string_view message, Action<> confirm, Action<> cancel, bool hideClose) {
    // The `false` fills the place of `maskClk`, so that `hideClose` lands in its own parameter.
    return Open<UIAlertWindow>(title, message, confirm, cancel, false, hideClose);
}

bool Confirm(std::string_view title, std::string_view message, Action<> confirm, Action<> cancel) {
    return Open<UIConfirmWindow>(title, message, confirm, cancel);
}

bool Toast(std::string_view message) {
    // The text is looked up here because the toast window sets what it is given as it stands,
    // unlike the alert and the confirmation, which look up their own.
    return Open<UITipsWindow>(TryText(message));
}

void ShowWaiting() {
    if (UI::Get()) UI::Get()->ShowWindow<UIWaittingWindow>();
}

void HideWaiting() {
    if (UI::Get()) UI::Get()->HideWindow<UIWaittingWindow>();
}

} // namespace Zandrel::Dialogs

/*
 * Asks a yes-or-no question by handing title and actions to the base class, then filling in the
 * texts and fitting the panel.
 */
#include "game/ui/dialogs/UIConfirmWindow.h"

#include "game/config/Texts.h"

namespace Zandrel {

REGISTER_COMPONENT(UIConfirmWindow)

void UIConfirmWindow::ShowWindow(std::string_view title, std::string_view message, Action<> confirm, Action<> cancel,
                                 std::string_view confirmStr, std::string_view cancelStr) {
    Ask(title, confirm, cancel);
    labTips->SetMarkup(TryText(message));
    labConfirm->SetMarkup(TryText(confirmStr.empty() ? "^text_yes" : confirmStr));
    labCancel->SetMarkup(TryText(cancelStr.empty() ? "^text_no" : cancelStr));
    Layout::RebuildNow(bg);
    // A message 250 high exceeds the room of 190 by 60, so the panel becomes 916 high.
    FitPanel(labTips->PreferredHeight(), FONT_FIVE_H);
}

} // namespace Zandrel

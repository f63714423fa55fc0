/*
 * Counts a toast's time down frame by frame, and hides it on the first frame that finds none left.
 */
#include "game/ui/dialogs/UITipsWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UITipsWindow)

void UITipsWindow::ShowWindow(std::string_view tips) {
    labTips->SetMarkup(tips);
    showSecond = Lifetime;
    Show();
}

void UITipsWindow::OnFrame() {
    if (showSecond > 0)
        showSecond -= Time::Delta();
    else
        Hide();
}

} // namespace Zandrel

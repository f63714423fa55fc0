/*
 * Opens the mail window for every type, as the argument is ignored.
 */
#include "game/social/UIFeedbackWindow.h"

#include "game/kernel/util/Util.h"

namespace Zandrel {

void UIFeedbackWindow::ShowWindow(int) {
    Util::OpenMailWindow();
}

} // namespace Zandrel

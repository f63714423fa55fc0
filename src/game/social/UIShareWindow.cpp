/*
 * Only logs a warning, so the caller sees no window.
 */
#include "game/social/UIShareWindow.h"

namespace Zandrel {

void UIShareWindow::ShowWindow() {
    Log::Warning("There is no share window yet");
}

} // namespace Zandrel

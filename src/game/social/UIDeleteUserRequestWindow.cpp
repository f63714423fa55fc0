/*
 * Only logs a warning: no window opens and no request goes out.
 */
#include "game/social/UIDeleteUserRequestWindow.h"

namespace Zandrel {

void UIDeleteUserRequestWindow::ShowWindow() {
    Log::Warning("There is no account deletion window yet");
}

} // namespace Zandrel

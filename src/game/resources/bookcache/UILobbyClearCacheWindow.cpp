/*
 * Answers the request for the window with a logged warning.
 */
#include "game/resources/bookcache/UILobbyClearCacheWindow.h"

namespace Zandrel {

void UILobbyClearCacheWindow::ShowWindow() {
    Log::Warning("There is no cache window yet");
}

} // namespace Zandrel

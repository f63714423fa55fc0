/*
 * Restarts a countdown at each show and hides the window when the frames use it up.
 */
#include "game/widgets/notices/UIMaskWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMaskWindow)

void UIMaskWindow::Show() {
    UIWindow::Show();
    currentTime = closeInterval;
}

void UIMaskWindow::OnFrame() {
    UIWindow::OnFrame();
    currentTime -= Time::Delta();
    if (currentTime <= 0) Hide();
}

} // namespace Zandrel

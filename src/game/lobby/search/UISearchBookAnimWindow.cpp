#include "game/lobby/search/UISearchBookAnimWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UISearchBookAnimWindow)

void UISearchBookAnimWindow::Hold(bool held) {
    // It stays shown while it holds the button, and the idle sweep only takes hidden windows.
    m_held = held;
}

} // namespace Zandrel

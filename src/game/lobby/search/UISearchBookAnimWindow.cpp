#include "game/lobby/search/UISearchBookAnimWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UISearchBookAnimWindow)

void UISearchBookAnimWindow::Hold(bool held) {
    m_held = held;
    // TODO(ui): keep a held window out of the idle sweep; it is shown while held, and the sweep takes hidden ones.
}

} // namespace Zandrel

#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// Holds the home page's search button above the search page while the page grows out of it.
class UISearchBookAnimWindow : public UIWindow {
public:
    /// While held, the window is not unloaded for being hidden or idle, since the button lives in it.
    void Hold(bool held);
    bool IsHeld() const { return m_held; }

private:
    bool m_held = false;
};

} // namespace Zandrel

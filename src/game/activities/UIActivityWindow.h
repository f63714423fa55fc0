#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// The activity centre, the lobby's event tab.
// TODO(activities): a bare page until the activities are built.
class UIActivityWindow : public UIWindow {
public:
    void ShowWindow() { Show(); }
};

} // namespace Zandrel

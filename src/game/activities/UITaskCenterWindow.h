#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// The task centre, the lobby's task tab.
// TODO(activities): a bare page until the activities are built.
class UITaskCenterWindow : public UIWindow {
public:
    void ShowWindow() { Show(); }
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A question to the player about updates or storage. Only its buttons close it.
struct ResourceAlert {
    /// False when there is no window to show it in; neither action will then be called.
    bool Show() const;
    /// While this has listeners they stand in for the window.
    static Signal<const ResourceAlert&>& StandIn();

    std::string message;
    Action<> onConfirm;
    Action<> onCancel;
    bool showCancel = false;
};

} // namespace Zandrel

#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Explains a permission that the system has not given, at most once a week, when the lobby starts.
class DevicePermissionsLogic : public Object {
public:
    static constexpr int SecondsBetweenReminders = 604800;

    /// The notification check, then the tracking check, then the callback.
    void CheckPermissionsWindow(Action<> callback);
    void CheckNotificationWindow(Action<> callback);
    /// The tracking explainer is not shown on Android.
    void CheckTrackingWindow(Action<> callback);
};

} // namespace Zandrel

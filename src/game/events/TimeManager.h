#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Counts the time spent online.
// TODO(events): idle.
class TimeManager : public SingletonObject<TimeManager> {
public:
    /// Seconds online that the service has not been told of.
    int onlineTime = 0;
};

} // namespace Zandrel

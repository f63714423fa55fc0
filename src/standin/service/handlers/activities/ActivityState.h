#pragma once

#include "engine/core/Reflect.h"

namespace Zandrel::Service {

/// One player's daily tasks on one of their days, as the service counts them.
struct DailyTaskDay {
    /// The player's day number, in their country's zone; -1 before the first count.
    int day = -1;
    /// Progress and claimed steps, by task id.
    Dict<std::string, int> p;
    Dict<std::string, int> s;
    FIELDS(DailyTaskDay, day, p, s)
};

/// What the activities keep of a player.
struct ActivityState {
    DailyTaskDay dailyTask;
    FIELDS(ActivityState, dailyTask)
};

} // namespace Zandrel::Service

#pragma once

#include "game/net/records/events/ActivityRecords.h"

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

/// The activities that the operator runs, from "activities.json" of the service's content; `set activities.x=` changes
/// them.
struct ActivityConfig {
    std::string festivalName;
    List<ActivityBanner> banners;
    List<DataCustomActivity> customActivities;
    FIELDS(ActivityConfig, festivalName, banners, customActivities)
};

/// What the activities keep of a player.
struct ActivityState {
    DailyTaskDay dailyTask;
    FIELDS(ActivityState, dailyTask)
};

} // namespace Zandrel::Service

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

/// A gift code that the operator hands out: each account may redeem it once, while it lasts and has uses left.
struct ExchangeCode {
    std::string code;
    std::string reward;
    /// Unix seconds after which it is refused; 0 for never.
    int expiry = 0;
    /// Redemptions by all accounts together; 0 for no limit.
    int uses = 0;
    FIELDS(ExchangeCode, code, reward, expiry, uses)
};

/// The activities that the operator runs, from "activities.json" of the service's content; `set activities.x=` changes
/// them.
struct ActivityConfig {
    std::string festivalName;
    List<ActivityBanner> banners;
    List<DataCustomActivity> customActivities;
    List<ExchangeCode> exchangeCodes;
    FIELDS(ActivityConfig, festivalName, banners, customActivities, exchangeCodes)
};

/// What the activities keep of a player.
struct ActivityState {
    DailyTaskDay dailyTask;
    FIELDS(ActivityState, dailyTask)
};

} // namespace Zandrel::Service

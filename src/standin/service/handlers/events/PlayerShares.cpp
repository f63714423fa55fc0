/*
 * Finds the operator's activity that a handler deals with, and the player's record that goes with
 * it. The lookups scan the list in order and return pointers into it, not copies. A type leads to
 * an activity, whose id then leads to the record; only RecordOf changes the account.
 */
#include "standin/service/handlers/events/PlayerShares.h"

#include "game/net/records/events/ActivityRecords.h"

namespace Zandrel::Service::Events {

const DataCustomActivity* RunningOf(const Call& call, int type) {
    // Both ends count as running, and where two runs of a type overlap the first listed wins.
    for (const DataCustomActivity& activity : call.world.activities.customActivities)
        if (activity.actiType == type && activity.startTime <= call.now && call.now <= activity.endTime)
            return &activity;
    return nullptr;
}

const DataCustomActivity* ShownOf(const Call& call, int type) {
    for (const DataCustomActivity& activity : call.world.activities.customActivities)
        if (activity.actiType == type && activity.showTime <= call.now && call.now <= activity.hideTime)
            return &activity;
    return nullptr;
}

const DataCustomActivity* PaidOf(const Call& call, int type) {
    if (const DataCustomActivity* running = RunningOf(call, type)) return running;
    const DataCustomActivity* last = nullptr;
    // Whatever has begun is over by now. With starts at 100 and 200 and now at 250, the second is
    // taken; equal starts keep the one listed first.
    for (const DataCustomActivity& activity : call.world.activities.customActivities)
        if (activity.actiType == type && activity.startTime <= call.now &&
            (!last || activity.startTime > last->startTime))
            last = &activity;
    return last;
}

const DataCustomActivity* ListedOf(const Call& call, int actiId) {
    for (const DataCustomActivity& activity : call.world.activities.customActivities)
        if (activity.actiId == actiId) return &activity;
    return nullptr;
}

const DataCustomActivity& Require(const Call& call, int type, bool running) {
    const DataCustomActivity* activity = running ? RunningOf(call, type) : ShownOf(call, type);
    if (!activity) throw Refusal("^text_activity_finish");
    return *activity;
}

DataUserCustomActivity& RecordOf(Call& call, int actiId) {
    List<DataUserCustomActivity>& records = call.account.userActivityList;
    for (DataUserCustomActivity& record : records)
        if (record.actiId == actiId) return record;
    // The id is not checked against the operator's list, so an order's noted run still finds its
    // record after a withdrawal.
    records.push_back({.actiId = actiId});
    return records.back();
}

} // namespace Zandrel::Service::Events

#include "standin/service/handlers/activities/Banners.h"

#include "engine/io/Crypto.h"

namespace Zandrel::Service::Banners {
namespace {

constexpr int FreeBook = 3;
constexpr int AllTicketFree = 29;

const ActivityConfig& Read(const Call& call) {
    return call.world.activities;
}

/// An empty list has a key of its own: an empty key tells the client to keep what it cached, so activities that the
/// operator withdrew would otherwise go on running in every client that had seen them.
std::string KeyOf(const List<DataCustomActivity>& list) {
    return Hex::Lower(Crypto::Md5(Json::Write(list)));
}

bool Runs(const Call& call, int type) {
    return Read(call).customActivities.Any([&](const DataCustomActivity& activity) {
        return activity.actiType == type && activity.startTime <= call.now && call.now <= activity.endTime;
    });
}

} // namespace

Answer For(const Call& call, const std::string& heldKey) {
    const ActivityConfig& configured = Read(call);
    // As with the activities, an emptied list has a key of its own, or the client would go on showing the banners it
    // cached after the operator removed them.
    const std::string key = Hex::Lower(Crypto::Md5(Json::Write(configured.banners) + configured.festivalName));
    if (key == heldKey) return {};
    return {.key = key, .banners = configured.banners, .festivalName = configured.festivalName};
}

Activities CustomFor(const Call& call, const std::string& heldKey) {
    const ActivityConfig& configured = Read(call);
    const std::string key = KeyOf(configured.customActivities);
    if (key == heldKey) return {};
    return {.key = key, .activities = configured.customActivities};
}

bool AllTicketFreeRuns(const Call& call) {
    return Runs(call, AllTicketFree);
}

bool FreeBookActivityRuns(const Call& call) {
    return Runs(call, FreeBook);
}

std::optional<int> RunningActivity(const Call& call, int type) {
    for (const DataCustomActivity& activity : Read(call).customActivities)
        if (activity.actiType == type && activity.startTime <= call.now && call.now <= activity.endTime)
            return activity.actiId;
    return std::nullopt;
}

} // namespace Zandrel::Service::Banners

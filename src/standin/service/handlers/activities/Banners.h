#pragma once

#include "game/net/records/events/ActivityRecords.h"
#include "standin/service/handlers/Handler.h"

/// The activity centre's banners and the custom activities, from "activities.json" of the service's content, each
/// under a key that changes with its list. A client that holds the current key gets an empty key and no list.
namespace Zandrel::Service::Banners {

struct Answer {
    std::string key;
    List<ActivityBanner> banners;
    std::string festivalName;
};

Answer For(const Call& call, const std::string& heldKey);

/// The custom activities of the same file, under a key of their own.
struct Activities {
    std::string key;
    List<DataCustomActivity> activities;
};
Activities CustomFor(const Call& call, const std::string& heldKey);

/// An all-ticket-free activity runs now: no chapter costs a ticket.
bool AllTicketFreeRuns(const Call& call);
/// The free-book activity runs now: the lobby's free books cost no ticket on the days that the lobby makes them free.
bool FreeBookActivityRuns(const Call& call);
/// The id of the running activity of that type, or none.
std::optional<int> RunningActivity(const Call& call, int type);

} // namespace Zandrel::Service::Banners

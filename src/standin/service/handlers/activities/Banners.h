#pragma once

#include "game/net/records/events/ActivityRecords.h"
#include "standin/service/handlers/Handler.h"

/// The activity centre's banners, from "activities.json" of the service's content, under a key that changes with
/// them. A client that holds the current key gets an empty key and no list.
namespace Zandrel::Service::Banners {

struct Answer {
    std::string key;
    List<ActivityBanner> banners;
    std::string festivalName;
};

Answer For(const Call& call, const std::string& heldKey);

} // namespace Zandrel::Service::Banners

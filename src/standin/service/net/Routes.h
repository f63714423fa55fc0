#pragma once

#include "standin/service/net/WebServer.h"
#include "standin/service/state/World.h"

namespace Zandrel::Service {

/// Paths of the client's port beside its messages and downloads, for what the service hears from others than the
/// game: each feature's file registers its own. Faults that name a path reach them as they reach downloads.
///
///     const bool s_routes = Routes::Add("/ads/reward", TakeRewardNotice);
namespace Routes {

/// Gets the body of the request; runs on the port's threads, so it takes the world's transaction itself.
using Serve = WebReply (*)(World& world, const std::string& content);

bool Add(std::string_view path, Serve serve);
/// Null for a path that nobody added.
Serve Find(std::string_view path);

} // namespace Routes

} // namespace Zandrel::Service

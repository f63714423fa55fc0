#pragma once

#include "standin/service/handlers/Handler.h"

/// The state of the targeted gifts of the newer model: one text that the client writes whole (202), whose first entry,
/// the base text, is the service's own.
namespace Zandrel::Service::GiftTriggers {

/// The player's text for the user information, with the service's base text in front.
std::string Describe(const Call& call);

} // namespace Zandrel::Service::GiftTriggers

#pragma once

#include "standin/service/handlers/Handler.h"

/// The timed events' share of the service.
namespace Zandrel::Service::Events {

/// Starts the battle pass's season and the monthly calendar afresh where their month has turned.
void Roll(Call& call);

} // namespace Zandrel::Service::Events

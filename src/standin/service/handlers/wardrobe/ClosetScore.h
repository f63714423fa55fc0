#pragma once

#include "standin/service/handlers/Handler.h"

/// The worth of the pieces a player owns, which the profile, the closet board and other players' cards show.
namespace Zandrel::Service::ClosetScore {

/// Works it out again from the owned pieces, and keeps it in the account and on the board. Called wherever the
/// pieces change, inside the request's transaction.
void Keep(Call& call);

} // namespace Zandrel::Service::ClosetScore

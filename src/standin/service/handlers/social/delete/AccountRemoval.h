#pragma once

#include "standin/service/handlers/Handler.h"

/// Removing a player for good: the account, its identities, its stored replies and what every feature keeps of it.
namespace Zandrel::Service::AccountRemoval {

/// Inside the caller's transaction. `keptReply` names a stored reply that outlives the account, so that a resend of
/// the request that removed it gets its answer again.
void Remove(World& world, int userId, std::string_view keptReply = {});
/// Removes every account whose deletion is due by `now`. Gives how many went.
int RemoveDue(World& world, int now);
/// Whether the account asked to be removed by this time.
inline bool IsDue(const Account& account, int now) {
    return account.delUserExeDate > 0 && account.delUserExeDate <= now;
}

} // namespace Zandrel::Service::AccountRemoval

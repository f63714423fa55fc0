#pragma once

#include "standin/service/handlers/Handler.h"

/// How the service tells of players: from their accounts and the rows that join them.
namespace Zandrel::Service::ProfileViews {

/// Null for an id without an account.
std::optional<Account> Find(Call& call, int userId);
/// The player's counters of today, the week and all time, with what the caller's account says.
PlayerInfoData Counted(Call& call, const Account& account);
/// A liker; one whose account is gone keeps only the id.
LikeUserInfo Liker(Call& call, int userId);
/// The card of another player as the caller sees it, or `exist` 0.
PlayerInfo Card(Call& call, int userId);
/// A usable prop: timed and not yet expired, or untimed with some left.
bool Holds(const Account& account, int propId, int now);
/// The item ids of the outfit last saved, in its order; empty for a player who never saved one.
List<int> OutfitOf(const WardrobeState& wardrobe);
/// The medals and titles that the account holds unexpired.
List<DataProp> BadgesOf(const Account& account, int now);

} // namespace Zandrel::Service::ProfileViews

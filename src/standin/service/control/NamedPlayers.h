#pragma once

#include <string>

#include "standin/service/state/World.h"

/// How the controls name a player: "user" for whoever signed in last, a seed's name, or a user id.
namespace Zandrel::Service::NamedPlayers {

/// Whoever signed in last; before anyone has, an account made now that the first guest will get.
int CurrentUser(World& world);
/// The id that the name stands for; 0 for a name that is none of the three. Whether the account exists is not asked.
int IdOf(World& world, const std::string& name);
/// The account that the name stands for; throws when there is none.
Account AccountOf(World& world, const std::string& name);

} // namespace Zandrel::Service::NamedPlayers

/*
 * Resolves a name in a fixed order: "user", then a seed, then a number, so a seed called "12" wins
 * over user id 12.
 */
#include "standin/service/control/NamedPlayers.h"

namespace Zandrel::Service::NamedPlayers {

int CurrentUser(World& world) {
    // 0 means that nobody has signed in. Storing the new id makes later calls return the same
    // account instead of registering another.
    if (world.store.Get(EFact::CurrentUser) == 0) {
        const int userId = world.Register().userId;
        world.store.Set(EFact::CurrentUser, userId);
        world.store.Set(EFact::AwaitedUser, userId);
    }
    return Numbers::Narrow(world.store.Get(EFact::CurrentUser));
}

int IdOf(World& world, const std::string& name) {
    if (name == "user") return CurrentUser(world);
    const std::optional<Credential> seed = world.store.FindCredential(EChannel::Seed, name);
    return seed ? seed->userId : Numbers::ParseInt(name).value_or(0);
}

Account AccountOf(World& world, const std::string& name) {
    const int id = IdOf(world, name);
    std::optional<Account> account = id > 0 ? world.store.FindAccount(id) : std::nullopt;
    if (!account) throw Error(Format("there is no account \"{}\"", name));
    return std::move(*account);
}

} // namespace Zandrel::Service::NamedPlayers

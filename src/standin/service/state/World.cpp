/*
 * Assembles the service's state from the packed content and the database, and makes new accounts.
 * The constructor reads the configuration before it opens a transaction, because seeding goes
 * through `Register`, which needs the configured terms and the clock. `Transact` is the one place
 * that takes the lock; `Register` and `AddSeeds` take none and count on their caller to be inside
 * it.
 */
#include "standin/service/state/World.h"

#include "standin/service/state/Terms.h"

namespace Zandrel::Service {

World::World(const std::string& databaseFile, const std::string& contentFolder, const std::string& deviceClockFile)
    : store(databaseFile), clock(deviceClockFile) {
    const std::string folder = Files::Join(contentFolder, "service");
    config = ReadRecord<Config>(folder + "/config.json");
    // Without their files, the lobby and the activities keep their default values.
    if (Files::Exists(folder + "/lobby.json")) lobby = ReadRecord<Lobby>(folder + "/lobby.json");
    if (Files::Exists(folder + "/activities.json"))
        activities = ReadRecord<ActivityConfig>(folder + "/activities.json");
    tablesFolder = folder + "/tables";
    rules = Rules::FromTables(tablesFolder);
    catalogue.AddFolder(folder + "/books");
    ServeContent(contentFolder);

    Transact([&] {
        // The stored lead goes into the clock first, since the founding time and the seeds' dates
        // are read from that clock.
        clock.leadSeconds = store.Get(EFact::ClockLead);
        // Zero means not yet founded; later starts keep the stored day.
        if (store.Get(EFact::FoundingTime) == 0)
            store.Set(EFact::FoundingTime, clock.Seconds() - clock.Seconds() % DaySeconds);
        foundingTime = Numbers::Narrow(store.Get(EFact::FoundingTime));
        AddSeeds();
    });
}

void World::Transact(const std::function<void()>& work) {
    // The mutex is not recursive, so `work` must not call `Transact` again.
    const std::lock_guard lock(m_mutex);
    store.Transact(work);
}

Account World::Register(const List<std::string>& terms) {
    const int now = clock.Seconds();
    Account account;
    account.userId = store.NextUserId();
    account.nickName = Concat("Reader", account.userId);
    account.regDate = account.LastFreeTicketTime = now;
    // The caller's terms come second and so override the configured ones for the same field.
    for (const List<std::string>* list : {&std::as_const(config).newAccount, &terms})
        for (const std::string& term : *list) Term(term, now).AssignTo(account);
    store.Save(account);
    return account;
}

void World::ServeContent(const std::string& folder) {
    versions = ReadRecord<Versions>(Files::Join(folder, "service/versions.json"));
    downloadFolder = Files::Join(folder, "server");
}

void World::AddSeeds() {
    for (const auto& [name, terms] : config.seeds) {
        // A seed that already has its credential is left as it is, so a restart makes no second
        // account.
        if (store.FindCredential(EChannel::Seed, name)) continue;
        const Credential seed{Register(terms).userId};
        store.SaveCredential(EChannel::Seed, name, seed);
        for (const auto& [identity, holder] : config.boundIdentities)
            for (EChannel channel : {EChannel::Facebook, EChannel::Google, EChannel::Apple})
                if (holder == name) store.SaveCredential(channel, identity, seed);
    }
}

} // namespace Zandrel::Service

#pragma once

#include <mutex>

#include "standin/service/handlers/activities/ActivityState.h"
#include "standin/service/state/Catalogue.h"
#include "standin/service/state/Clock.h"
#include "standin/service/state/Content.h"
#include "standin/service/state/Store.h"

namespace Zandrel::Service {

/// All that the service knows. But for the clock, it is only touched inside `Transact`.
class World {
public:
    /// Opens the database, reads the packed content and adds the seeded accounts that are missing.
    World(const std::string& databaseFile, const std::string& contentFolder, const std::string& deviceClockFile);

    /// Runs alone. The store keeps all that `work` writes, or nothing if it throws.
    void Transact(const std::function<void()>& work);
    /// Makes and stores an account with a new player's wallet, changed by these terms.
    Account Register(const List<std::string>& terms = {});
    /// Takes the downloads and their versions from this output of the packer.
    void ServeContent(const std::string& folder);

    Store store;
    Clock clock;
    Catalogue catalogue;
    Config config;
    Lobby lobby;
    Rules rules;
    /// The client's tables, as `ReadTable` reads them.
    std::string tablesFolder;
    Versions versions;
    ActivityConfig activities;
    /// The start of the day on which the database was made.
    int foundingTime = 0;
    std::string downloadFolder;
    /// The packer's output that the service runs on.
    std::string contentFolder;
    std::string contentUrl;
    std::string pushAddress;
    /// The language of each player's latest request, by user id, for the push channel, whose frames name none.
    Dict<int, int> spokenLanguages;

private:
    void AddSeeds();

    std::mutex m_mutex;
};

} // namespace Zandrel::Service

#pragma once

#include "standin/service/state/Account.h"
#include "standin/service/state/Database.h"

namespace Zandrel::Service {

/// How an identity signs in. But for `Seed`, these are the client's login types.
enum class EChannel { Seed = 0, Facebook = 3, Guest = 5, Google = 7, Apple = 9 };

struct Credential {
    int userId = 0;
    /// Only a guest has one.
    std::string passwordDigest;
};

/// Numbers that the service remembers about itself.
enum class EFact { FoundingTime, ClockLead, CurrentUser, AwaitedUser };
ENUM_NAMES(EFact, FoundingTime, ClockLead, CurrentUser, AwaitedUser)

/// All that outlives a restart.
class Store {
public:
    explicit Store(const std::string& path);

    /// Adds tables of a feature's own, made as the store opens. Each feature's file registers its own:
    ///
    ///     const bool s_tables = Store::AddTables({"CREATE TABLE IF NOT EXISTS follows (...)"});
    static bool AddTables(std::initializer_list<const char*> statements);
    /// The file itself, for the tables that features add. Statements bind every value.
    Database& Sql() { return m_database; }

    void Transact(const std::function<void()>& work) { m_database.Transact(work); }

    int NextUserId();
    std::optional<Account> FindAccount(int userId);
    /// Tells whether it differed from what was stored.
    bool Save(const Account& account);

    std::optional<Credential> FindCredential(EChannel channel, std::string_view identity);
    void SaveCredential(EChannel channel, std::string_view identity, const Credential& credential);

    /// The replies to a player's latest requests that changed something, by the request's digest.
    std::optional<std::string> FindReply(int userId, std::string_view digest);
    void SaveReply(int userId, std::string_view digest, std::string_view reply);

    /// 0 until it is set.
    int64_t Get(EFact fact);
    void Set(EFact fact, int64_t value);

private:
    Database m_database;
};

} // namespace Zandrel::Service

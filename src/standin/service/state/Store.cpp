/*
 * Maps accounts, credentials, replies and facts to tables of one database. An account is kept
 * whole as JSON under its id, so a new field in it needs no new column. Only the constructor opens
 * a transaction by itself; callers whose writes must stand or fall together wrap them in Transact.
 * Tables given to AddTables after a Store is constructed are not made by that Store.
 */
#include "standin/service/state/Store.h"

namespace Zandrel::Service {
namespace {

/// The client joins user ids into keys without a separator, so all have the same number of digits.
constexpr int FirstUserId = 10'000'001;
constexpr int RepliesKeptForEachUser = 200;

// Run at every start. On an existing file they change nothing, so an edited column here does not
// reach a table that is already there.
constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS credentials (channel INTEGER, identity TEXT, user INTEGER NOT NULL,"
    " password TEXT NOT NULL, PRIMARY KEY (channel, identity))",
    "CREATE TABLE IF NOT EXISTS replies (id INTEGER PRIMARY KEY, user INTEGER, digest TEXT, reply TEXT NOT NULL,"
    " UNIQUE (user, digest))",
    "CREATE TABLE IF NOT EXISTS facts (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
};

// Made on first use, because AddTables runs while other files' statics are initialised, in no
// fixed order. Only pointers are kept, so the statements should be literals.
List<const char*>& FeatureTables() {
    static List<const char*> statements;
    return statements;
}

int64_t NumberIn(const std::optional<Database::Row>& row) {
    // No row, NULL and text that is no number all count as 0.
    return row ? Numbers::ParseInt64(row->front()).value_or(0) : 0;
}

} // namespace

Store::Store(const std::string& path) : m_database(path) {
    // All tables are made together, or none if one statement fails.
    Transact([&] {
        for (const char* table : Schema) m_database.Run(table);
        for (const char* table : FeatureTables()) m_database.Run(table);
    });
}

bool Store::AddTables(std::initializer_list<const char*> statements) {
    for (const char* statement : statements) FeatureTables().push_back(statement);
    // The value only lets a static constant make the call.
    return true;
}

int Store::NextUserId() {
    // With no accounts max(id) is NULL, read as 0, and the first id is given. The id is not
    // reserved: until an account is saved under it, the next call gives the same one.
    return std::max(FirstUserId, Numbers::Narrow(NumberIn(m_database.Run("SELECT max(id) FROM accounts")) + 1));
}

std::optional<Account> Store::FindAccount(int userId) {
    const auto row = m_database.Run("SELECT record FROM accounts WHERE id = ?", {userId});
    if (!row) return std::nullopt;
    return Json::Read<Account>(row->front());
}

bool Store::Save(const Account& account) {
    // RETURNING yields a row only if one was inserted or changed. An equal record fails the WHERE,
    // nothing is written and the result is false.
    constexpr auto sql =
        "INSERT INTO accounts VALUES (?1, ?2)"
        " ON CONFLICT DO UPDATE SET record = ?2 WHERE record != ?2 RETURNING id";
    return m_database.Run(sql, {account.userId, Json::Write(account)}).has_value();
}

std::optional<Credential> Store::FindCredential(EChannel channel, std::string_view identity) {
    const auto row = m_database.Run("SELECT user, password FROM credentials WHERE channel = ? AND identity = ?",
                                    {static_cast<int>(channel), identity});
    if (!row) return std::nullopt;
    // NumberIn reads the first column and `back` the last, so the SELECT must keep its order.
    return Credential{Numbers::Narrow(NumberIn(row)), row->back()};
}

void Store::SaveCredential(EChannel channel, std::string_view identity, const Credential& credential) {
    // Replaces what the same channel and identity had; the values follow the table's column order.
    m_database.Run("REPLACE INTO credentials VALUES (?, ?, ?, ?)",
                   {static_cast<int>(channel), identity, credential.userId, credential.passwordDigest});
}

std::optional<std::string> Store::FindReply(int userId, std::string_view digest) {
    auto row = m_database.Run("SELECT reply FROM replies WHERE user = ? AND digest = ?", {userId, digest});
    if (!row) return std::nullopt;
    return std::move(row->front());
}

void Store::SaveReply(int userId, std::string_view digest, std::string_view reply) {
    // A second reply to the same user and digest breaks the UNIQUE rule and throws, so FindReply
    // is to be asked first.
    m_database.Run("INSERT INTO replies (user, digest, reply) VALUES (?, ?, ?)", {userId, digest, reply});
    // Skips the user's 200 newest and deletes the rest: the 201st reply pushes out the oldest.
    // SQLite takes an OFFSET only with a LIMIT, and -1 means no limit.
    m_database.Run(
        "DELETE FROM replies WHERE id IN"
        " (SELECT id FROM replies WHERE user = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {userId, RepliesKeptForEachUser});
}

int64_t Store::Get(EFact fact) {
    // Facts are stored by name, so the enum may be reordered, but a renamed fact reads as 0.
    return NumberIn(m_database.Run("SELECT value FROM facts WHERE name = ?", {EnumName(fact)}));
}

void Store::Set(EFact fact, int64_t value) {
    m_database.Run("REPLACE INTO facts VALUES (?, ?)", {EnumName(fact), value});
}

} // namespace Zandrel::Service

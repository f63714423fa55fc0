/*
 * Wraps one SQLite connection and keeps its prepared statements by their SQL text. Run and All
 * share one path: get the statement, bind, step, copy the cells out as strings, reset. The reset
 * readies the statement for its next use and also returns the error of a failed step, so it is the
 * one result they check. Transact brackets a callback whose statements go through this same
 * object.
 */
#include "standin/service/state/Database.h"

#include <sqlite3.h>

namespace Zandrel::Service {
namespace {

constexpr int BusyMilliseconds = 2000;

void Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value))
        sqlite3_bind_text64(statement, place, text->empty() ? "" : text->data(), text->size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    else
        sqlite3_bind_int64(statement, place, std::get<int64_t>(value));
}

Database::Row RowOf(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // Copied at once, as the pointer dies with the next step or reset. NULL becomes an empty
        // string.
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    // SQLite refuses to close while statements remain. `m_statements` is declared after
    // `m_connection` and so is destroyed first.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) : m_path(path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Even a failed open can give a connection. It is owned before Fail, which reads the message
    // from it and throws.
    m_connection.reset(connection);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // A commit survives the death of the process without waiting for the disk.
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
}

std::optional<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = Prepared(sql);
    int place = 0;
    // A reset keeps old bindings, so every "?" needs a value on each call.
    for (const Value& value : values) Bind(statement, ++place, value);
    std::optional<Row> row;
    if (sqlite3_step(statement) == SQLITE_ROW) row = RowOf(statement);
    if (sqlite3_reset(statement) != SQLITE_OK) Fail();
    return row;
}

List<Database::Row> Database::All(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = Prepared(sql);
    int place = 0;
    for (const Value& value : values) Bind(statement, ++place, value);
    List<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(RowOf(statement));
    if (sqlite3_reset(statement) != SQLITE_OK) Fail();
    return rows;
}

int64_t Database::Changes() const {
    // A SELECT leaves this count as it was.
    return sqlite3_changes64(m_connection.get());
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at the start, so any wait for another writer comes before `work` has
    // read anything. Transactions do not nest: a second BEGIN fails.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // SQLite ends the transaction itself after some errors. A ROLLBACK would then fail too,
        // and its error would hide the first one.
        if (!sqlite3_get_autocommit(m_connection.get())) Run("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    // Values belong in "?" and not in the text, or each new value would add a statement that is
    // kept until the end.
    if (const auto* known = m_statements.Find(sql)) return known->get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    return m_statements.Add(sql, {statement, Closer()}).get();
}

void Database::Fail() const {
    throw Error(Format("{}: {}", m_path, sqlite3_errmsg(m_connection.get())));
}

} // namespace Zandrel::Service

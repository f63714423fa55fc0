#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "engine/core/Core.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Zandrel::Service {
using namespace Engine;

/// An SQLite file, for one thread at a time. Failures throw.
class Database {
public:
    using Value = std::variant<int64_t, std::string_view>;
    using Row = List<std::string>;

    explicit Database(const std::string& path);

    /// Runs one statement, with its "?" filled in turn, and gives its first row.
    std::optional<Row> Run(const char* sql, std::initializer_list<Value> values = {});
    /// Runs one statement, with its "?" filled in turn, and gives every row.
    List<Row> All(const char* sql, std::initializer_list<Value> values = {});
    /// How many rows the last statement inserted, changed or deleted.
    int64_t Changes() const;
    /// All that `work` writes is kept, or nothing if it throws.
    void Transact(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const char* sql);
    [[noreturn]] void Fail() const;

    std::string m_path;
    std::unique_ptr<sqlite3, Closer> m_connection;
    Dict<std::string, std::shared_ptr<sqlite3_stmt>> m_statements;
};

} // namespace Zandrel::Service

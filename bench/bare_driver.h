#pragma once

#include "runtime/db/sql_types.h"

#include <memory>
#include <string>

namespace riri {

/// A connection through sqlite3 or libpq alone, which does the least that the job takes. It has the
/// application's durability, foreign keys and page cache. Whatever goes wrong throws.
class BareDriver {
public:
    static std::unique_ptr<BareDriver> connect(const ConnectionSettings& settings);
    virtual ~BareDriver() = default;

    /// Looks at each value of the query's result, converts and keeps none, and answers the number of rows.
    virtual std::int64_t read(const std::string& query) = 0;

    /// Takes a copy of these tables' rows, as the driver is to send them, in place of any earlier copy.
    virtual void copy(const std::vector<std::string>& tables) = 0;
    /// Inserts the copied rows in one transaction, with one prepared statement for each table.
    virtual void insert_copy() = 0;

    /// Takes a copy of these tables' rows as `load_copy` sends them, kept in files so that a copy of a large
    /// run adds nothing to the memory of the case. PostgreSQL gets empty copies of the tables to take them,
    /// with their indexes and CHECKs but without foreign keys; SQLite takes them back into the tables
    /// themselves, which have to be emptied first.
    virtual void copy_for_loading(const std::vector<std::string>& tables) = 0;
    /// Stores the rows of `copy_for_loading` in one transaction in the fastest way that the database takes
    /// them: COPY on PostgreSQL, INSERTs of 1,000 rows prepared once on SQLite. Answers the number of rows.
    virtual std::int64_t load_copy() = 0;

protected:
    /// "INSERT INTO table VALUES ($1, $2, ...)", which both databases take.
    static std::string insert_statement(const std::string& table, int columns);
};

std::unique_ptr<BareDriver> connect_sqlite(const ConnectionSettings& settings);
std::unique_ptr<BareDriver> connect_postgres(const ConnectionSettings& settings);

} // namespace riri

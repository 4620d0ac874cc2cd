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

protected:
    /// "INSERT INTO table VALUES ($1, $2, ...)", which both databases take.
    static std::string insert_statement(const std::string& table, int columns);
};

std::unique_ptr<BareDriver> connect_sqlite(const ConnectionSettings& settings);
std::unique_ptr<BareDriver> connect_postgres(const ConnectionSettings& settings);

} // namespace riri

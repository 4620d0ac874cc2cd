#pragma once

#include "runtime/db/sql_types.h"

#include <memory>
#include <string>

namespace riri {

/// A connection through sqlite3 or libpq alone, which does the least that the job takes. It has the
/// application's durability, foreign keys and page cache. Whatever goes wrong throws.
class BareDriver {
public:
    /// Where `load_copy` stores the rows that `copy_for_loading` took.
    enum class Into {
        /// The tables themselves, which the case empties first, with all their checks: as the program sends
        /// rows in bulk.
        Tables,
        /// The least that storing them takes. PostgreSQL gets empty copies of the tables, with their indexes
        /// and CHECKs but without foreign keys; SQLite takes them into the tables themselves.
        LeastChecked,
    };

    static std::unique_ptr<BareDriver> connect(const ConnectionSettings& settings);
    virtual ~BareDriver() = default;

    /// Looks at each value of the query's result, converts and keeps none, and answers the number of rows.
    virtual std::int64_t read(const std::string& query) = 0;

    /// Takes a copy of these tables' rows as `load_copy` sends them, kept in files so that a copy of a large
    /// run adds nothing to the memory of the case.
    virtual void copy_for_loading(const std::vector<std::string>& tables, Into into) = 0;
    /// Stores the rows of `copy_for_loading` in one transaction in bulk, as the program sends them and as the
    /// database takes them fastest: binary COPY on PostgreSQL, INSERTs of 1,000 rows prepared once on SQLite.
    /// Answers the number of rows.
    virtual std::int64_t load_copy() = 0;
};

std::unique_ptr<BareDriver> connect_sqlite(const ConnectionSettings& settings);
std::unique_ptr<BareDriver> connect_postgres(const ConnectionSettings& settings);

} // namespace riri

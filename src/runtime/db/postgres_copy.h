#pragma once

#include "runtime/db/postgres_copy_data.h"
#include "runtime/db/postgres_link.h"

#include <map>

namespace riri::db::postgres {

/// Sends rows of an insertion with COPY, which loads them fastest, and remembers the types of the columns
/// that it has sent rows to.
class Copying {
public:
    explicit Copying(std::shared_ptr<Link> link) : link_(std::move(link)) {}

    /// As `Driver::send_rows`. The server names the line of a row that it refuses while it reads it, but not
    /// that of a row refused by a check that runs after the last one.
    Status send(std::span<const BatchStep> rows, RowsSent& sent);
    /// As `Driver::columns_unchanged`.
    bool columns_unchanged(const SqlInsertion& into);
    /// For tables that may have changed.
    void forget_columns() { column_types_.clear(); }

private:
    /// `unfit` tells of a value that the rows must go as statements for, and `refused` is the index of the
    /// row that the server named.
    Status send_copy(std::span<const BatchStep> rows, bool& unfit, std::optional<std::size_t>& refused);
    Status column_types(const SqlInsertion& into, const Types*& types);

    std::shared_ptr<Link> link_;
    /// By the INSERT of a single row.
    std::map<QString, Types> column_types_;
};

} // namespace riri::db::postgres

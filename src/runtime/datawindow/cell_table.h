#pragma once

#include "runtime/datawindow/row_types.h"
#include "runtime/value/value.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace riri {

class DataStore;

/// Cells laid out by two keys, as a payroll run lays out an amount for each employee and item: a row for each
/// row key and a column for each column key, both counted from 1 as a store's rows and columns are. It is
/// filled from rows that name both keys of each cell, and it holds the cells as a store's rows do, so that a
/// table of a million cells goes into the rows made from it (`DataStore::append_rows`) without a value being
/// made of each.
class CellTable {
public:
    /// A key listed twice takes its cells at its first place; a null key is never found.
    CellTable(std::span<const Value> row_keys, std::span<const Value> column_keys);
    CellTable(CellTable&&) noexcept;
    CellTable& operator=(CellTable&&) noexcept;
    ~CellTable();

    std::size_t row_count() const;
    std::size_t column_count() const;
    Value row_key(std::size_t row) const;
    Value column_key(std::size_t column) const;
    /// Nothing where no cell was put, which a null that was put is not.
    std::optional<Value> value(std::size_t row, std::size_t column) const;

    /// Puts each row's cell of `cell` at the keys that the row holds in `row_key` and `column_key`, the rows
    /// in their order: a cell replaces what was put at its place before, and one whose keys the table lacks
    /// is passed over. Rows that a filter hides take no part.
    void put_rows(const DataStore& source, const ColumnRef& row_key, const ColumnRef& column_key,
                  const ColumnRef& cell);
    /// The same with the rows that the source's SELECT reads, as `Retrieve` reads them, which it does not
    /// keep: for a large result that is read once. The source's rows stay as they were, and no event but
    /// `dberror` is raised. Answers the number of rows read, or -1.
    Row read_rows(DataStore& source, std::vector<Value> arguments, const ColumnRef& row_key,
                  const ColumnRef& column_key, const ColumnRef& cell);
    /// Puts a value at the table's place, whatever the keys.
    void put(std::size_t row, std::size_t column, const Value& value);
    /// Puts the cell that `source` holds there at the table's place, whatever the keys.
    void put_cell(std::size_t row, std::size_t column, const DataStore& source, Row source_row,
                  int source_column, Buffer buffer = Buffer::Primary);

    /// What the table holds, which only the store looks into.
    struct Content;
    const Content& content() const { return *content_; }

private:
    std::unique_ptr<Content> content_;
};

} // namespace riri

#pragma once

#include "runtime/value/value.h"

namespace riri {

class CellTable;
class DataStore;

/// Where the rows that `DataStore::append_rows` makes take one of their columns from: `value` in every
/// row, or the same row of another store's column or of a table's column. Every column and row counts
/// from 1, in the store that takes the rows as in a source, so that the `n`th new row takes row `n`.
struct AppendedColumn {
    /// The `n`th new row takes the cell of the store's `n`th row in `column`, or null past its last row.
    struct StoreColumn {
        const DataStore* store = nullptr;
        int column = 0;
    };
    /// The `n`th new row takes the table's cell in row `n` and `column`, or `otherwise` where none was put.
    struct TableColumn {
        const CellTable* table = nullptr;
        int column = 0;
        Value otherwise = {};
    };

    /// Of the store that takes the rows.
    int column = 0;
    /// Where neither a store nor a table is named.
    Value value = {};
    StoreColumn store_column = {};
    TableColumn table_column = {};
};

} // namespace riri

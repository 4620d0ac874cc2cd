#pragma once

#include "runtime/datawindow/cell_table.h"
#include "runtime/value/compact_value.h"

#include <cstdint>

namespace riri {

/// What a `CellTable` holds, for the store that appends rows from it.
struct CellTable::Content {
    /// Finds the first place of a key by the cell as a store holds it, so that the cells of many rows are
    /// looked up without a value being made of each.
    class KeyPlaces {
    public:
        explicit KeyPlaces(std::span<const Value> keys);
        std::optional<std::size_t> of(const CompactValue& cell);

        /// The keys as a store would hold them.
        std::vector<CompactValue> held;

    private:
        /// Open addressing, at least twice as large as the keys: 0 for a free slot, else 1 more than the
        /// place of the key's first. Made at the first search, as a table that is filled by places needs
        /// none.
        std::vector<std::uint32_t> slots_;
    };

    Content(std::span<const Value> row_keys, std::span<const Value> column_keys)
        : rows(row_keys), columns(column_keys), cells(rows.held.size() * columns.held.size()),
          given(cells.size()) {}

    std::size_t place(std::size_t row, std::size_t column) const {
        return row * columns.held.size() + column;
    }
    void put(const CompactValue& row_key, const CompactValue& column_key, CompactValue cell);

    KeyPlaces rows;
    KeyPlaces columns;
    /// Row by row.
    std::vector<CompactValue> cells;
    std::vector<bool> given;
};

} // namespace riri

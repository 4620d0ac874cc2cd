#pragma once

#include "runtime/datawindow/rows/record.h"

#include <ranges>
#include <span>

namespace riri::dw {

/// Finds the first row that holds given values in some columns. It takes in rows only as far as a search
/// needs, so a script that appends whatever it did not find never makes it start again.
class KeyIndex {
public:
    explicit KeyIndex(std::span<const int> columns) : columns_(columns.begin(), columns.end()) {}

    bool is_on(std::span<const int> columns) const { return std::ranges::equal(columns, columns_); }
    bool reads(int column) const { return std::ranges::find(columns_, column) != columns_.end(); }
    /// The rows up to this one have been taken in.
    Row covered() const { return covered_; }

    Row find(const Records& records, std::span<const Value> key);

private:
    bool holds(const Record& record, std::span<const Value> key) const;
    bool same_key(const Record& left, const Record& right) const;
    void take_in(const Records& records, Row row);
    void grow();
    size_t first_slot(std::uint32_t hash) const { return hash & (slots_.size() - 1); }
    size_t next_slot(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    /// Part of the key's hash, and the first row of that key; the key itself is not kept, since the row
    /// has it. Eight bytes a row, as an index over a large store's hundreds of thousands of rows must be.
    struct Slot {
        std::uint32_t hash = 0;
        /// 0 for a free slot.
        Row row = 0;
    };

    std::vector<int> columns_;
    /// Open addressing: a key stands at the first free slot from where its hash points.
    std::vector<Slot> slots_ = std::vector<Slot>(16);
    size_t used_ = 0;
    Row covered_ = 0;
};

} // namespace riri::dw

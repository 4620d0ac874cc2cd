#pragma once

#include "runtime/datawindow/rows/record.h"

#include <QMultiHash>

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

    std::vector<int> columns_;
    /// By the hash of the key, which is not kept: the row has it. Only the first row of each key.
    QMultiHash<size_t, Row> rows_;
    Row covered_ = 0;
};

} // namespace riri::dw

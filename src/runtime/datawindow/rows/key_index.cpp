#include "runtime/datawindow/rows/key_index.h"

namespace riri::dw {

Row KeyIndex::find(const Records& records, std::span<const Value> key) {
    size_t hash = 0;
    for (const Value& part : key)
        hash = qHash(part, hash);
    for (auto [entry, end] = std::as_const(rows_).equal_range(hash); entry != end; ++entry)
        if (holds(*records[*entry - 1], key))
            return *entry;

    while (covered_ < std::ssize(records)) {
        take_in(records, ++covered_);
        if (holds(*records[covered_ - 1], key))
            return covered_;
    }
    return 0;
}

bool KeyIndex::holds(const Record& record, std::span<const Value> key) const {
    return std::ranges::equal(
        columns_, key, [&](int column, const Value& part) { return equals(record.cell(column), part); });
}

bool KeyIndex::same_key(const Record& left, const Record& right) const {
    return std::ranges::all_of(columns_, [&](int column) { return left.cell(column) == right.cell(column); });
}

void KeyIndex::take_in(const Records& records, Row row) {
    const Record& record = *records[row - 1];
    size_t hash = 0;
    for (const int column : columns_)
        hash = qHash(record.cell(column), hash);
    const auto [first, end] = std::as_const(rows_).equal_range(hash);
    if (std::none_of(first, end, [&](Row earlier) { return same_key(*records[earlier - 1], record); }))
        rows_.insert(hash, row);
}

} // namespace riri::dw

/*
 * Maps a key to the lowest row holding it, through a hash table filled only as searches need. A
 * search probes the table, then reads on through uncovered rows, entering each until one matches.
 * Slots name rows by number and are checked against the records, so covered rows must keep their
 * positions and key cells.
 */
#include "runtime/datawindow/rows/key_index.h"

namespace riri::dw {

namespace {

std::uint32_t hash_of(auto&& parts) {
    size_t hash = 0;
    for (const Value& part : parts)
        hash = qHash(part, hash);
    return static_cast<std::uint32_t>(hash ^ hash >> 32);
}

} // namespace

Row KeyIndex::find(const Records& records, std::span<const Value> key) {
    const std::uint32_t hash = hash_of(key);
    for (size_t slot = first_slot(hash); slots_[slot].row != 0; slot = next_slot(slot))
        if (slots_[slot].hash == hash && holds(*records[slots_[slot].row - 1], key))
            return slots_[slot].row;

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
    const std::uint32_t hash =
        hash_of(columns_ | std::views::transform([&](int column) { return record.cell(column); }));
    size_t slot = first_slot(hash);
    // A later row with a key already present is dropped, so the slot keeps the lowest row.
    for (; slots_[slot].row != 0; slot = next_slot(slot))
        if (slots_[slot].hash == hash && same_key(*records[slots_[slot].row - 1], record))
            return;
    slots_[slot] = {hash, row};
    // A probe for an absent key ends only at a free slot, so the table must never fill: with 16
    // slots the twelfth key gives 48 >= 48 and doubles it.
    if (++used_ * 4 >= slots_.size() * 3)
        grow();
}

void KeyIndex::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& kept : old) {
        if (kept.row == 0)
            continue;
        // The mask is wider now, so each entry is placed afresh from its kept hash.
        size_t slot = first_slot(kept.hash);
        while (slots_[slot].row != 0)
            slot = next_slot(slot);
        slots_[slot] = kept;
    }
}

} // namespace riri::dw

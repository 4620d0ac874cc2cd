#pragma once

#include "runtime/datawindow/row_types.h"
#include "runtime/expression/expression.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace riri::dw {

/// Of the rows in `rows`, which are numbered from 1, the first of each group that `same` holds equal, in
/// their order. `hash(row)` is asked once for each row and must agree for any two that are the same;
/// `same(kept, row)` compares a row with an earlier one that was kept. Given `group_of`, this also tells
/// for each row from `rows.first` on the index among the firsts of its group's first. Where nearly every
/// row is expected to stand alone, `expected_groups` sizes the table once for them.
template <class Hash, class Same>
std::vector<Row> first_of_each(RowRange rows, const Hash& hash, const Same& same,
                               std::vector<std::uint32_t>* group_of = nullptr,
                               std::size_t expected_groups = 0) {
    std::vector<Row> firsts;
    if (group_of)
        group_of->clear();
    if (rows.last < rows.first)
        return firsts;
    if (group_of)
        group_of->reserve(static_cast<std::size_t>(rows.last - rows.first + 1));
    // Open addressing in a table at least twice as large as the groups so far, so that probes stay short and
    // a column of few values keeps a small table. A slot keeps part of its row's hash, which tells most rows
    // apart before `same` is asked, and places it again when the table grows.
    struct Slot {
        std::uint32_t hash = 0;
        /// 0 for a free slot, else 1 more than the index of its row among the firsts.
        std::uint32_t group = 0;
    };
    std::vector<Slot> slots(std::bit_ceil(std::max<std::size_t>(16, 2 * expected_groups + 1)));
    const auto free_slot_for = [&](std::uint32_t part) {
        std::size_t slot = part & (slots.size() - 1);
        while (slots[slot].group != 0)
            slot = (slot + 1) & (slots.size() - 1);
        return slot;
    };
    for (Row row = rows.first; row <= rows.last; ++row) {
        const std::size_t full = hash(row);
        const auto part = static_cast<std::uint32_t>(full ^ full >> 32);
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = part & mask;
        while (slots[slot].group != 0 &&
               (slots[slot].hash != part || !same(firsts[slots[slot].group - 1], row)))
            slot = (slot + 1) & mask;
        std::uint32_t group = slots[slot].group;
        if (group == 0) {
            firsts.push_back(row);
            group = static_cast<std::uint32_t>(firsts.size());
            slots[slot] = {part, group};
            if (firsts.size() * 2 > slots.size()) {
                std::vector<Slot> old(slots.size() * 2);
                old.swap(slots);
                for (const Slot& kept : old)
                    if (kept.group != 0)
                        slots[free_slot_for(kept.hash)] = kept;
            }
        }
        if (group_of)
            group_of->push_back(group - 1);
    }
    return firsts;
}

} // namespace riri::dw

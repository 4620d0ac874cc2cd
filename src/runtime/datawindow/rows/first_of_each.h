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
/// for each row from `rows.first` on the index among the firsts of its group's first.
template <class Hash, class Same>
std::vector<Row> first_of_each(RowRange rows, const Hash& hash, const Same& same,
                               std::vector<std::uint32_t>* group_of = nullptr) {
    std::vector<Row> firsts;
    if (group_of)
        group_of->clear();
    if (rows.last < rows.first)
        return firsts;
    // Open addressing in a table at least twice as large as the rows, so that probes stay short. A slot
    // keeps part of its row's hash, which tells most rows apart before `same` is asked.
    struct Slot {
        std::uint32_t hash = 0;
        /// 0 for a free slot, else 1 more than the index of its row among the firsts.
        std::uint32_t group = 0;
    };
    const std::size_t mask = std::bit_ceil(2 * static_cast<std::size_t>(rows.last - rows.first + 1)) - 1;
    std::vector<Slot> slots(mask + 1);
    for (Row row = rows.first; row <= rows.last; ++row) {
        const std::size_t full = hash(row);
        const auto part = static_cast<std::uint32_t>(full ^ full >> 32);
        std::size_t slot = part & mask;
        while (slots[slot].group != 0 &&
               (slots[slot].hash != part || !same(firsts[slots[slot].group - 1], row)))
            slot = (slot + 1) & mask;
        if (slots[slot].group == 0) {
            firsts.push_back(row);
            slots[slot] = {part, static_cast<std::uint32_t>(firsts.size())};
        }
        if (group_of)
            group_of->push_back(slots[slot].group - 1);
    }
    return firsts;
}

} // namespace riri::dw

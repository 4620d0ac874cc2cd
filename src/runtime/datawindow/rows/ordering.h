#pragma once

#include <QString>

namespace riri {
class StoreCore;
}

/// Filtering and sorting. All sharers hold the same two texts, which may use names that only one of them has.
namespace riri::dw {

bool is_valid_filter(StoreCore& core, const QString& condition);
bool is_valid_sort(StoreCore& core, const QString& keys);

// These raise no events; `rows_moved` must follow. False for a text that no sharer understands.

bool filter_rows(StoreCore& core);
bool sort_rows(StoreCore& core);
/// Accepts the pending entries of the rows that the filter is about to hide.
void accept_entries_to_be_hidden(StoreCore& core);

} // namespace riri::dw

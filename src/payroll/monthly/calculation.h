#pragma once

#include "runtime/datawindow/datastore.h"

namespace riri {

/// Works out every item of `items` that has a `calc_formula`, for the rows that `grid` shows. Each is
/// calculated once, in list order: a formula reads the new, rounded amounts of the items before it, and the
/// old amounts of itself and of those after it. An empty result is 0.
///
/// Answers the names of the items whose formulas are unsound, or overflow on some row. Their cells stay as
/// they were.
[[nodiscard]] QStringList calculate_formulas(DataStore& grid, const DataStore& items);

} // namespace riri

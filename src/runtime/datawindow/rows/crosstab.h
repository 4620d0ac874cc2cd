#pragma once

#include "runtime/db/sql_types.h"

namespace riri {
class StoreCore;
}

namespace riri::dw {

/// Turns the rows of a cross-tab's SELECT into its own rows, and builds its columns, their objects and its
/// groups again to fit them. The rows are ordered by the row keys, the groups by their levels.
std::vector<SqlRow> build_crosstab(StoreCore& core, std::vector<SqlRow> source);

} // namespace riri::dw

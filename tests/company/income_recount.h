#pragma once

#include "database/test_database.h"

namespace riri {

/// The statements that made the two income views before they read summed figures.
QString income_views_before();

/// Every row of the two income views, in a fixed order.
std::vector<SqlRow> income_view_rows(TestDatabase& db);
/// The same, counted from the stored amounts by the statements of `income_views_before`.
std::vector<SqlRow> income_recount(TestDatabase& db);

} // namespace riri

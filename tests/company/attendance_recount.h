#pragma once

#include "database/test_database.h"

namespace riri {

/// Every row of the summed attendance, as "employee|yyyy-MM|item|quantity" with "" for null, in order.
QStringList summed_attendance(TestDatabase& db);
/// The same, summed here from the daily records.
QStringList attendance_recount(TestDatabase& db);

} // namespace riri

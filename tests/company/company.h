#pragma once

// Contents for a test's database: `TestDatabase db{empty_company()};` or `TestDatabase
// db{sample_company()};`. The user "admin" has an empty password and every right. db/README.md describes the
// sample company.

#include "database/test_database.h"
#include "setup/create_database.h"

namespace riri {

/// The schema and the base rows: one unit ("总部", code "01"), one group, one user and no codes.
DatabaseTemplate empty_company();

/// Small enough to copy quickly, and the same whenever the tests run. It was paid from December 2024 to
/// February 2025, with a bonus in December and a subsidy in January; March is assessed and not yet paid.
inline const SampleOptions test_sample{.today = QDate(2025, 3, 14), .employees = 100, .months_of_runs = 3};

DatabaseTemplate sample_company(const SampleOptions& options = test_sample);

/// How many amounts name a line or an item, and lines an employee, that does not exist.
std::int64_t run_rows_naming_nothing(TestDatabase& db);

} // namespace riri

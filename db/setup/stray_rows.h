#pragma once

#include "runtime/db/transaction.h"

namespace riri {

/// Which of the stored rows of runs to look at: SQLite's lines have kept their foreign keys all along, so
/// there only the amounts can name what no longer exists.
enum class StrayRowsSought { Amounts, LinesAndAmounts };

/// For the clerk, the stored amounts and lines of runs that name what no longer exists (an item, an employee
/// whom the run does not list, an employee or a type or station code): how many, in which runs, and what to
/// do. Empty when there are none; nothing after a database error, which `SQLErrText` explains. Reads each
/// kind of such row in one grouped query.
[[nodiscard]] std::optional<QString> stray_run_rows(Transaction& database, StrayRowsSought sought);

} // namespace riri

#pragma once

#include "runtime/db/transaction.h"

namespace riri {

/// What PostgreSQL makes a new database's rows wait for, row by row or statement by statement, and which is
/// quicker to make or check once, over all the rows, after they are in.
class LoadingChecks {
public:
    /// Drops the keys and indexes of the tables, and stops the checks of each statement's lines and amounts,
    /// until `restore`. SQLite keeps them all, as it declares its keys only with a table. Joins the open
    /// guard.
    [[nodiscard]] bool set_aside(Transaction& database);
    /// Makes again what was set aside, and refuses what any of it would have refused: a loaded row that
    /// breaks a key fails the whole of the work.
    [[nodiscard]] bool restore(Transaction& database);

private:
    QString restoring_;
};

/// Refuses, as the checks of each statement would, a run's line that names an employee, type or station that
/// does not exist, and then an amount that names an employee whom its run does not list or an item that does
/// not exist. Those checks see only new rows; this sees all that are stored. Joins the open guard.
[[nodiscard]] bool check_stored_runs(Transaction& database);

} // namespace riri

#pragma once

#include "runtime/db/transaction.h"

#include <functional>

namespace riri {

/// The version that a new database has: the number of the last upgrade.
int current_schema_version();

struct UpgradeResult {
    bool upgraded;
    /// For the clerk, when stored rows of runs that name what no longer exists stand in the way: how many, in
    /// which runs, and what to do. Empty after a database error, which `SQLErrText` explains.
    QString refusal;

    explicit operator bool() const { return upgraded; }
};

/// Brings a database made by an earlier version of the program to this one's schema and figures, every
/// upgrade that it lacks in one transaction, and adds the base rows that it lacks (see
/// `add_missing_base_rows`); a database that is up to date and has them all stays untouched. `before_work` is
/// called when there are upgrades to run, which may take a while. Joins the open guard; after a failure
/// nothing has changed.
[[nodiscard]] UpgradeResult upgrade_schema(Transaction& database,
                                           const std::function<void()>& before_work = {});

/// Records the current version in a new database. Joins the open guard.
[[nodiscard]] bool record_schema_version(Transaction& database);

} // namespace riri

#pragma once

#include "runtime/db/transaction.h"

namespace riri {

/// The same options always give the same sample company.
struct SampleOptions {
    /// Its present: the runs end with the month before, and this day's month is assessed but not yet paid.
    QDate today = QDate::currentDate();
    /// In service. A tenth as many have retired, and a few more have left.
    int employees = 300;
    int months_of_runs = 14;
};

struct SetupOptions {
    QString admin_password;
    std::optional<SampleOptions> sample;
};

struct SetupResult {
    enum class Outcome { Created, NotEmpty, Failed };

    Outcome outcome;
    /// The database's own words, after a failure.
    QString error;

    explicit operator bool() const { return outcome == Outcome::Created; }
};

/// Gives an empty database the schema, the base rows and perhaps the sample company: all of it or nothing.
[[nodiscard]] SetupResult create_database(Transaction& database, const SetupOptions& options);

/// Works out every summed figure anew from the stored runs and daily records, such as rows written into their
/// tables by other means than the program. It waits for the saves under way, and those that begin meanwhile
/// wait for it. Joins the open guard.
[[nodiscard]] bool recount_figures(Transaction& database);

} // namespace riri

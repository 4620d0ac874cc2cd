#include "setup/loading.h"

namespace riri {
namespace {

/// Each with the statements that drop it and make it again: the foreign keys before the keys that they refer
/// to, and these before the indexes, which are then made in the opposite order; and the checks of each
/// statement's new rows (a trigger for each statement, bit 1 clear, on insert, bit 4), which are stopped and
/// started again. The server quotes the names, and writes each definition as it keeps it. The counters keep
/// theirs, as they give the loaded rows their ids.
constexpr auto set_aside_query = R"(
    SELECT CASE k.contype WHEN 'f' THEN 0 ELSE 1 END AS step,
           format('ALTER TABLE %I DROP CONSTRAINT %I', own.relname, k.conname),
           format('ALTER TABLE %I ADD CONSTRAINT %I %s', own.relname, k.conname, pg_get_constraintdef(k.oid))
    FROM pg_constraint k
    JOIN pg_class own ON own.oid = k.conrelid
    WHERE own.relnamespace = current_schema()::regnamespace AND own.relname <> 'sc_sequence'
      AND k.contype IN ('f', 'p', 'u')
    UNION ALL
    SELECT 0, format('ALTER TABLE %I DISABLE TRIGGER %I', own.relname, t.tgname),
           format('ALTER TABLE %I ENABLE TRIGGER %I', own.relname, t.tgname)
    FROM pg_trigger t
    JOIN pg_class own ON own.oid = t.tgrelid
    WHERE own.relnamespace = current_schema()::regnamespace AND NOT t.tgisinternal
      AND t.tgtype & 4 <> 0 AND t.tgtype & 1 = 0
    UNION ALL
    SELECT 2, format('DROP INDEX %I', made.relname), pg_get_indexdef(made.oid)
    FROM pg_index kept
    JOIN pg_class made ON made.oid = kept.indexrelid
    JOIN pg_class own ON own.oid = kept.indrelid
    WHERE own.relnamespace = current_schema()::regnamespace AND own.relname <> 'sc_sequence'
      AND NOT EXISTS (SELECT FROM pg_constraint k WHERE k.conindid = made.oid AND k.conrelid = own.oid)
    ORDER BY step)";

/// For the check of the stored amounts, which joins them to all the lines: 4 s against 5.6 s for the 4.7
/// million of 20,000 employees. It stays for the rest of the guard, for the recount after a load.
constexpr int working_memory = 256;

} // namespace

bool LoadingChecks::set_aside(Transaction& database) {
    restoring_.clear();
    if (database.dbms() != Dbms::PostgreSQL)
        return true;
    const auto rows = database.select_all(set_aside_query);
    if (!rows)
        return false;
    QStringList dropping;
    QStringList making;
    for (const SqlRow& row : *rows) {
        dropping << row[1].text();
        making.prepend(row[2].text());
    }
    // Each index of the largest tables is sorted in memory, rather than in pieces on disk.
    making.prepend("SET LOCAL maintenance_work_mem = '256MB'");
    if (!database.execute_script(dropping.join(";\n")))
        return false;
    restoring_ = making.join(";\n");
    return true;
}

bool LoadingChecks::restore(Transaction& database) {
    if (restoring_.isEmpty())
        return true;
    // The planner knows nothing yet of the rows, which the checks of the lines and amounts and the recount
    // read.
    return database.execute_script(std::exchange(restoring_, QString())) && database.execute("ANALYZE") &&
           check_stored_runs(database);
}

bool check_stored_runs(Transaction& database) {
    return database.dbms() != Dbms::PostgreSQL ||
           (database.allow_working_memory(working_memory) &&
            database.execute_script(
                "SELECT hr_emp_payroll_check_stored(); SELECT hr_emp_payroll_item_check_stored()"));
}

} // namespace riri

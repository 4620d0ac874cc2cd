/*
 * Builds a whole database within one guard, and recounts the summed figures, as a late stage of
 * that or on request. Each stage answers false on failure, which skips all later ones and the
 * commit.
 */
#include "setup/create_database.h"

#include "base/attendance/attendance_figures.h"
#include "base/payroll/payroll_figures.h"
#include "base/units/unit_levels.h"
#include "setup/base_rows.h"
#include "setup/loading.h"
#include "setup/sample/company.h"
#include "setup/schema.h"
#include "setup/upgrade.h"

namespace riri {
namespace {

bool write_rows(Transaction& database, const SetupOptions& options) {
    // A sample is dated by its own present, so that its rows do not depend on the day of the
    // setup.
    RowWriter rows(database, options.sample ? options.sample->today : QDate::currentDate());
    const QString head_office_id = write_base_rows(rows, options.admin_password);
    if (options.sample)
        sample::write_company(rows, *options.sample, head_office_id);
    return rows.finish();
}

} // namespace

SetupResult create_database(Transaction& database, const SetupOptions& options) {
    using enum SetupResult::Outcome;

    TransactionGuard work(database);
    const auto tables = database.table_names();
    if (tables && !tables->isEmpty())
        return {NotEmpty};

    LoadingChecks checks;
    // A failed listing of the tables ends here as Failed, not as NotEmpty. The checks are restored
    // before the recount, because restoring them also gives the planner its statistics on
    // PostgreSQL.
    const bool created = tables && database.prepare_new_database() &&
                         database.execute_script(schema_script(*database.dbms())) &&
                         checks.set_aside(database) && write_rows(database, options) &&
                         checks.restore(database) && CD_REFRESH_UNIT_LEVEL(database) &&
                         recount_figures(database) && record_schema_version(database) && work.commit();
    return created ? SetupResult{Created} : SetupResult{Failed, database.SQLErrText};
}

bool recount_figures(Transaction& database) {
    TransactionGuard work(database);
    return refresh_all_payroll_months(database) && refresh_all_attendance_months(database) && work.commit();
}

} // namespace riri

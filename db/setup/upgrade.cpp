#include "setup/upgrade.h"

#include "base/attendance/attendance_figures.h"
#include "base/payroll/payroll_figures.h"
#include "setup/base_rows.h"
#include "setup/schema.h"
#include "setup/stray_rows.h"

#include <QRegularExpression>

namespace riri {
namespace {

/// Whether the amounts name their run's lines already, by a foreign key or by the checks that stand for it.
std::optional<bool> amounts_refer_to_run_lines(Transaction& database) {
    const Lookup checks =
        database.look_up(*database.dbms() == Dbms::PostgreSQL
                             ? "SELECT count(*) FROM pg_trigger WHERE tgname = 'hr_emp_payroll_item_added'"
                             : "SELECT count(*) FROM pragma_foreign_key_list('hr_emp_payroll_item') "
                               "WHERE \"table\" = 'hr_emp_payroll'");
    return checks.found() ? std::optional(checks.value.integer() > 0) : std::nullopt;
}

/// What of the stored rows of runs the upgrade must refuse: on SQLite the amounts that its copy into a table
/// with foreign keys would refuse; on PostgreSQL the lines and amounts that the checks would refuse, which
/// `make_run_checks` makes anew at every upgrade and which see only new rows. Found before any step, so that
/// the clerk is told what they are.
std::optional<QString> stray_rows_in_the_way(Transaction& database) {
    if (*database.dbms() == Dbms::PostgreSQL)
        return stray_run_rows(database, StrayRowsSought::LinesAndAmounts);
    const std::optional<bool> referring = amounts_refer_to_run_lines(database);
    if (!referring || *referring)
        return referring ? std::optional(QString()) : std::nullopt;
    return stray_run_rows(database, StrayRowsSought::Amounts);
}

/// Makes those of the indexes that lists read which the database lacks.
bool make_employee_indexes(Transaction& database) {
    return database.execute_script(schema_script(*database.dbms(), "employee_indexes"));
}

/// The amounts of a run name its employees through its lines, and their items. SQLite declares foreign keys
/// only with a table, so its amounts move into one made anew; PostgreSQL's give way to the checks of a
/// statement's rows, which `make_run_checks` makes. A second line of an employee in a run fails the upgrade
/// with what the database says of it. The items were foreign keys before. A database that has the checks
/// already is left as it is.
bool refer_amounts_to_run_lines(Transaction& database) {
    const Dbms dbms = *database.dbms();
    const std::optional<bool> referring = amounts_refer_to_run_lines(database);
    if (!referring || *referring)
        return referring.has_value();
    if (!database.execute_script(
            "DROP INDEX hr_emp_payroll_by_run;"
            "CREATE UNIQUE INDEX hr_emp_payroll_by_run ON hr_emp_payroll (org_payroll_id, emp_id)"))
        return false;
    if (dbms == Dbms::SQLite)
        return database.execute_script("ALTER TABLE hr_emp_payroll_item RENAME TO hr_emp_payroll_item_before;"
                                       "DROP INDEX hr_emp_payroll_item_by_run") &&
               database.execute_script(schema_script(dbms, "amounts")) &&
               database.execute_script(
                   "INSERT INTO hr_emp_payroll_item SELECT * FROM hr_emp_payroll_item_before;"
                   "DROP TABLE hr_emp_payroll_item_before");
    return database.execute_script(
        "ALTER TABLE hr_emp_payroll_item DROP CONSTRAINT hr_emp_payroll_item_emp_id_fkey,"
        "DROP CONSTRAINT hr_emp_payroll_item_payroll_item_id_fkey");
}

/// SQLite sums a run's income from the index of its amounts alone once it holds their items and values. An
/// index that has them already, as one that came with the amounts' table above does, is left as it is.
bool cover_amounts_by_run(Transaction& database) {
    if (*database.dbms() != Dbms::SQLite)
        return true;
    const Lookup columns =
        database.look_up("SELECT count(*) FROM pragma_index_info('hr_emp_payroll_item_by_run')");
    if (!columns.found() || columns.value.integer() == 4)
        return columns.found();
    return database.execute_script(
        "DROP INDEX hr_emp_payroll_item_by_run;"
        "CREATE INDEX hr_emp_payroll_item_by_run "
        "ON hr_emp_payroll_item (org_payroll_id, emp_id, payroll_item_id, item_value)");
}

/// On PostgreSQL a run's lines name their employee, type and station through the checks of a statement's rows
/// that `make_run_checks` makes, instead of foreign keys. A database that has the checks already is left as
/// it is.
bool check_lines_by_statement(Transaction& database) {
    const Dbms dbms = *database.dbms();
    if (dbms != Dbms::PostgreSQL)
        return true;
    const Lookup checks =
        database.look_up("SELECT count(*) FROM pg_trigger WHERE tgname = 'hr_emp_payroll_added'");
    if (!checks.found() || checks.value.integer() > 0)
        return checks.found();
    return database.execute_script("ALTER TABLE hr_emp_payroll DROP CONSTRAINT hr_emp_payroll_emp_id_fkey,"
                                   "DROP CONSTRAINT hr_emp_payroll_attrib_01_fkey,"
                                   "DROP CONSTRAINT hr_emp_payroll_attrib_02_fkey");
}

/// A new run reads its employees' standards from their index alone, and the unit's employees in the order of
/// their ids.
bool cover_standards_by_employee(Transaction& database) {
    return database.execute_script("DROP INDEX hr_payroll_grade_by_employee;"
                                   "CREATE INDEX hr_payroll_grade_by_employee "
                                   "ON hr_payroll_grade (emp_id, row_id, payroll_item_id, item_num)") &&
           make_employee_indexes(database);
}

/// PostgreSQL's checks of the lines and amounts of runs, made anew with the triggers that call them, whatever
/// an older version of them there is. They see only new rows, and an older version let a clerk who worked at
/// repeatable read or serializable remove what rows named, or one whose search_path found tables of his own.
/// The stored rows have been looked at already, before any step, by `stray_rows_in_the_way`, which tells the
/// clerk what is wrong; the steps change none of them, so checking them all again here would only take time.
bool make_run_checks(Transaction& database) {
    const Dbms dbms = *database.dbms();
    if (dbms != Dbms::PostgreSQL)
        return true;
    const QString checks = schema_script(dbms, "run_checks");
    QStringList functions;
    for (const auto& made :
         QRegularExpression(R"(^CREATE FUNCTION (\w+))", QRegularExpression::MultilineOption)
             .globalMatch(checks))
        functions << made.captured(1);
    return database.execute_script("DROP FUNCTION IF EXISTS " + functions.join(", ") + " CASCADE") &&
           database.execute_script(checks);
}

/// Each takes a database from the version before its number to its number.
const std::vector<std::function<bool(Transaction&)>> upgrades{
    // The income reports read income summed as each save of a run leaves it.
    [](Transaction& database) {
        return database.execute_script(
                   "DROP VIEW hr_emp_payroll_year_stat_v; DROP VIEW hr_payroll_year_stat_v;") &&
               database.execute_script(schema_script(*database.dbms(), "income")) &&
               refresh_all_payroll_months(database) &&
               database.execute_script(schema_script(*database.dbms(), "income_indexes"));
    },
    // The attendance statistics read the daily records summed by employee, month and item.
    [](Transaction& database) {
        return database.execute_script(schema_script(*database.dbms(), "attendance")) &&
               refresh_all_attendance_months(database);
    },
    // Lists read an employee's number, name and sex from an index.
    make_employee_indexes,
    // Lists of movements read the movements of a range of dates from an index.
    make_employee_indexes,
    refer_amounts_to_run_lines,
    cover_amounts_by_run,
    check_lines_by_statement,
    cover_standards_by_employee,
    // Lists read an employee's number, name and sex through a view that reads them from their index.
    [](Transaction& database) {
        return database.execute_script(schema_script(*database.dbms(), "employee_names"));
    },
    // PostgreSQL's checks looked each employee and line up by its key, refused at repeatable read what they
    // could not see, and run as the tables' owner on the tables whatever the session's search_path: the last
    // of these steps makes them so.
    [](Transaction&) { return true; },
    [](Transaction&) { return true; },
    make_run_checks,
};

/// 0 for a database made before versions were recorded, which gets the table.
std::optional<int> stored_version(Transaction& database) {
    const auto tables = database.table_names();
    if (!tables)
        return std::nullopt;
    if (!tables->contains("sys_schema_version"))
        return database.execute_script(schema_script(*database.dbms(), "version")) &&
                       database.execute("INSERT INTO sys_schema_version (version) VALUES (0)")
                   ? std::optional(0)
                   : std::nullopt;
    // Held, so that a second program that starts meanwhile waits and then finds the work done.
    if (!database.hold_rows("sys_schema_version", "1 = 1"))
        return std::nullopt;
    const Lookup version = database.look_up("SELECT version FROM sys_schema_version");
    return version.found() ? std::optional(int(version.value.integer())) : std::nullopt;
}

} // namespace

int current_schema_version() {
    return int(upgrades.size());
}

UpgradeResult upgrade_schema(Transaction& database, const std::function<void()>& before_work) {
    TransactionGuard work(database);
    const std::optional<int> version = stored_version(database);
    if (!version)
        return {false};
    if (*version < current_schema_version()) {
        if (before_work)
            before_work();
        const std::optional<QString> strays = stray_rows_in_the_way(database);
        if (!strays || !strays->isEmpty())
            return {false, strays.value_or(QString())};
        for (auto upgrade = upgrades.begin() + *version; upgrade != upgrades.end(); ++upgrade)
            if (!(*upgrade)(database))
                return {false};
        if (!database.execute("UPDATE sys_schema_version SET version = :version",
                              {{"version", current_schema_version()}}))
            return {false};
    }
    // At every start rather than in a step of its own: a base row can be missing at any version.
    return {add_missing_base_rows(database) && work.commit()};
}

bool record_schema_version(Transaction& database) {
    return database.execute("INSERT INTO sys_schema_version (version) VALUES (:version)",
                            {{"version", current_schema_version()}});
}

} // namespace riri

#include "setup/loading.h"

namespace riri {
namespace {

/// Each with the statements that drop it and make it again: the foreign keys before the keys that they refer
/// to, and these before the indexes, which are then made in the opposite order. The server quotes the names,
/// and writes each definition as it keeps it. The counters keep theirs, as they give the loaded rows their
/// ids.
constexpr auto set_aside_query = R"(
    SELECT CASE k.contype WHEN 'f' THEN 0 ELSE 1 END AS step,
           format('ALTER TABLE %I DROP CONSTRAINT %I', own.relname, k.conname),
           format('ALTER TABLE %I ADD CONSTRAINT %I %s', own.relname, k.conname, pg_get_constraintdef(k.oid))
    FROM pg_constraint k
    JOIN pg_class own ON own.oid = k.conrelid
    WHERE own.relnamespace = current_schema()::regnamespace AND own.relname <> 'sc_sequence'
      AND k.contype IN ('f', 'p', 'u')
    UNION ALL
    SELECT 2, format('DROP INDEX %I', made.relname), pg_get_indexdef(made.oid)
    FROM pg_index kept
    JOIN pg_class made ON made.oid = kept.indexrelid
    JOIN pg_class own ON own.oid = kept.indrelid
    WHERE own.relnamespace = current_schema()::regnamespace AND own.relname <> 'sc_sequence'
      AND NOT EXISTS (SELECT FROM pg_constraint k WHERE k.conindid = made.oid AND k.conrelid = own.oid)
    ORDER BY step)";

/// The checks of each statement's new rows, by table.
constexpr std::pair<const char*, const char*> insert_checks[] = {
    {"hr_emp_payroll", "hr_emp_payroll_added"}, {"hr_emp_payroll_item", "hr_emp_payroll_item_added"}};
/// For the check of the amounts, which joins them to all the lines, as for the recount after it.
constexpr int working_memory = 256;

/// A refusal of stored rows: the first row that the query finds, and what is said of it.
struct StrayCheck {
    const char* stray;
    const char* message;
};

/// Raises, as a foreign key would, on the first stray row of the first check that finds one.
bool refuse_strays(std::initializer_list<StrayCheck> checks, Transaction& database) {
    QString body;
    for (const StrayCheck& check : checks)
        body += QString(R"(
            %1 INTO stray LIMIT 1;
            IF FOUND THEN
                RAISE foreign_key_violation USING MESSAGE = %2;
            END IF;)")
                    .arg(check.stray, check.message);
    return database.execute_script("DO $$ DECLARE stray RECORD; BEGIN" + body + " END $$");
}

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
    for (const auto& [table, trigger] : insert_checks)
        dropping << QString("ALTER TABLE %1 DISABLE TRIGGER %2").arg(table, trigger);
    for (const SqlRow& row : *rows) {
        dropping << row[1].text();
        making.prepend(row[2].text());
    }
    for (const auto& [table, trigger] : insert_checks)
        making.prepend(QString("ALTER TABLE %1 ENABLE TRIGGER %2").arg(table, trigger));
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
           database.allow_working_memory(working_memory) && check_stored_lines(database) &&
           check_stored_amounts(database);
}

bool check_stored_lines(Transaction& database) {
    return refuse_strays(
        {{R"(SELECT line.row_id, line.org_payroll_id, line.emp_id
             FROM hr_emp_payroll line
             LEFT JOIN hr_emp employee ON employee.row_id = line.emp_id
             WHERE line.emp_id IS NOT NULL AND employee.row_id IS NULL)",
          "format('The line %s of run %s names employee %s, who does not exist.', stray.row_id, "
          "stray.org_payroll_id, stray.emp_id)"},
         {R"(SELECT line.row_id, line.org_payroll_id, named.what, named.code_id
             FROM hr_emp_payroll line
             CROSS JOIN LATERAL (VALUES ('type', line.attrib_01), ('station', line.attrib_02)) named (what, code_id)
             LEFT JOIN cd_emp_lov code ON code.row_id = named.code_id
             WHERE named.code_id IS NOT NULL AND code.row_id IS NULL)",
          "format('The line %s of run %s names %s %s, which does not exist.', stray.row_id, "
          "stray.org_payroll_id, stray.what, stray.code_id)"}},
        database);
}

bool check_stored_amounts(Transaction& database) {
    return refuse_strays(
        {{R"(SELECT amount.row_id, amount.org_payroll_id, amount.emp_id
             FROM hr_emp_payroll_item amount
             LEFT JOIN hr_emp_payroll line
                 ON line.org_payroll_id = amount.org_payroll_id AND line.emp_id = amount.emp_id
             WHERE amount.org_payroll_id IS NOT NULL AND amount.emp_id IS NOT NULL AND line.row_id IS NULL)",
          "format('The amount %s names employee %s, whom run %s does not list.', stray.row_id, stray.emp_id, "
          "stray.org_payroll_id)"},
         {R"(SELECT amount.row_id, amount.payroll_item_id
             FROM hr_emp_payroll_item amount
             LEFT JOIN cd_payroll_item item ON item.row_id = amount.payroll_item_id
             WHERE amount.payroll_item_id IS NOT NULL AND item.row_id IS NULL)",
          "format('The amount %s names item %s, which does not exist.', stray.row_id, stray.payroll_item_id)"}},
        database);
}

} // namespace riri

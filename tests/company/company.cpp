/*
 * Describes databases that tests start from, empty or filled with a sample, and counts payroll
 * rows whose references lead nowhere. Both descriptions come from `set_up_with`, which adds the
 * variant to the setup digest so that different samples are told apart.
 */
#include "company/company.h"

namespace riri {
namespace {

DatabaseTemplate set_up_with(const QString& name, const QString& variant, const SetupOptions& options) {
    return {name, RIRI_SETUP_DIGEST + variant.toUtf8(),
            [options](Transaction& database) { return bool(create_database(database, options)); }};
}

} // namespace

DatabaseTemplate empty_company() {
    return set_up_with("empty", "", {});
}

DatabaseTemplate sample_company(const SampleOptions& options) {
    // The binding must name each field, so a new option stops the build here until it is
    // considered for the variant.
    const auto& [today, employees, months] = options;
    const QString variant = QString("%1 %2 %3").arg(today.toString(Qt::ISODate)).arg(employees).arg(months);
    return set_up_with("sample", variant, {.sample = options});
}

// An amount that lacks both its line and its item counts twice.
std::int64_t run_rows_naming_nothing(TestDatabase& db) {
    return db.count("hr_emp_payroll_item amount WHERE NOT EXISTS (SELECT 1 FROM hr_emp_payroll line "
                    "WHERE line.org_payroll_id = amount.org_payroll_id AND line.emp_id = amount.emp_id)") +
           db.count("hr_emp_payroll_item amount WHERE NOT EXISTS (SELECT 1 FROM cd_payroll_item item "
                    "WHERE item.row_id = amount.payroll_item_id)") +
           db.count(
               "hr_emp_payroll line WHERE NOT EXISTS (SELECT 1 FROM hr_emp WHERE hr_emp.row_id = line.emp_id)");
}

} // namespace riri

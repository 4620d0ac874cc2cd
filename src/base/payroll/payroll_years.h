#pragma once

#include "base/payroll/payroll_figures.h"

// The employees' years of income, which are the sums of their months' rows.
namespace riri::payroll_years {

/// Of the table or alias given for "%1".
inline const QString of_month = "%1.org_unit_id = :unit AND %1.year = :year AND %1.month = :month";

/// The month's rows as they stood before it was worked out anew, with the columns emp_id, a1_value, a2_value
/// and sum_value.
inline const QString rows_before = "hr_payroll_month_before";

/// Changes the years of the month's employees by the difference between its rows before and now, ends the
/// years that it alone held, and drops the rows before. `arguments` are those of `of_month`.
[[nodiscard]] bool change_years(const PayrollMonth& month, const SqlArguments& arguments,
                                Transaction& transaction);

/// Inserts the years of the employees and years that `condition` chooses among the months' rows `paid`.
QString paid_years(const QString& condition);

} // namespace riri::payroll_years

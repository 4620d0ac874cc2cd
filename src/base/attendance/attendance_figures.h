#pragma once

#include "runtime/db/transaction.h"

namespace riri {

/// An employee's daily records of one month, which are summed together.
struct AttendanceMonth {
    QString employee_id;
    /// Any day of the month.
    QDate month;

    bool operator==(const AttendanceMonth&) const = default;
    bool operator<(const AttendanceMonth& other) const {
        return std::tie(month, employee_id) < std::tie(other.month, other.employee_id);
    }
};

/// Works out the summed attendance of these months anew from their daily records, after holding each month
/// in their order, so that two saves of one month take turns. Joins the open guard.
[[nodiscard]] bool refresh_attendance_months(std::vector<AttendanceMonth> months,
                                             Transaction& transaction = sqlca);

/// Works out all summed attendance anew, holding every month first, those that have no records yet too. Joins
/// the open guard.
[[nodiscard]] bool refresh_all_attendance_months(Transaction& transaction = sqlca);

} // namespace riri

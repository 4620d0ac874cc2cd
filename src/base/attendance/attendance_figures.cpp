#include "base/attendance/attendance_figures.h"

namespace riri {
namespace {

/// Of the month's records that the condition chooses, by employee and item.
const QString month_sums = R"(
    INSERT INTO aa_day_assess_month (emp_id, month_dt, assess_item_id, assess_sum)
    SELECT emp_id, :month, assess_item_id, sum(assess_sum) FROM aa_day_assess
    WHERE mark_dt >= :month AND mark_dt < add_months(:month, 1) AND %1
    GROUP BY emp_id, assess_item_id)";

QDate first_day_of(const QDate& day) {
    return {day.year(), day.month(), 1};
}

bool hold_month(const DateTime& month, Transaction& transaction) {
    const SqlArguments of_month{{"month", month}};
    return transaction.execute(
               "INSERT INTO aa_day_assess_stat_month (month_dt) VALUES (:month) ON CONFLICT DO NOTHING",
               of_month) &&
           transaction.hold_rows("aa_day_assess_stat_month", "month_dt = :month", of_month);
}

} // namespace

bool refresh_attendance_months(std::vector<AttendanceMonth> months, Transaction& transaction) {
    for (AttendanceMonth& month : months)
        month.month = first_day_of(month.month);
    std::sort(months.begin(), months.end());
    months.erase(std::unique(months.begin(), months.end()), months.end());
    TransactionGuard work(transaction);
    SqlBatch batch;
    for (auto month = months.begin(); month != months.end(); ++month) {
        const DateTime first{month->month};
        if ((month == months.begin() || month->month != std::prev(month)->month) &&
            !hold_month(first, transaction))
            return false;
        batch.add("DELETE FROM aa_day_assess_month WHERE emp_id = :employee AND month_dt = :month",
                  {month->employee_id, first});
        batch.add(month_sums.arg("emp_id = :employee"), {first, month->employee_id});
    }
    return (months.empty() || transaction.execute(batch)) && work.commit();
}

bool refresh_all_attendance_months(Transaction& transaction) {
    TransactionGuard work(transaction);
    // A save that holds a month is waited for, so that its records are summed once, and saves wait meanwhile.
    if (!transaction.hold_table("aa_day_assess_stat_month") ||
        !transaction.execute("DELETE FROM aa_day_assess_month"))
        return false;
    // Month by month, passing over those without records.
    Lookup next = transaction.look_up("SELECT min(mark_dt) FROM aa_day_assess");
    while (next.found() && !next.value.is_null()) {
        const SqlArguments month{{"month", DateTime{first_day_of(next.value.date())}}};
        if (!transaction.execute(month_sums.arg("emp_id IS NOT NULL"), month))
            return false;
        next = transaction.look_up(
            "SELECT min(mark_dt) FROM aa_day_assess WHERE mark_dt >= add_months(:month, 1)", month);
    }
    // The saves' statements may be planned by what was last counted of the sums, and none of these were.
    return !next.failed() && transaction.count_anew("aa_day_assess_month") && work.commit();
}

} // namespace riri

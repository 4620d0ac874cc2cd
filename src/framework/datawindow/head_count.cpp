/*
 * Averages a unit's head count over the year so far in person-days: the opening count weighs all
 * days, each movement the days from its date, and the sum is divided by the days elapsed.
 */
#include "base/session/app_manager.h"
#include "framework/datawindow/u_cm_dw.h"

namespace riri {

Value u_cm_dw::uf_get_swap_empcount(const QString& unit_id) const {
    const QDate today = gf_cm_get_sysdate().date;
    const QDate new_year(today.year(), 1, 1);
    // Both ends count, so the divisor is at least 1. On 10 January, 20 people and 4 more from the
    // 6th give (20 * 10 + 4 * 5) / 10 = 22.
    const auto days_since = [&](QDate day) { return day.daysTo(today) + 1; };

    const auto start =
        sqlca.select_one("SELECT emp_count FROM hr_emp_swap_record "
                         "WHERE variation_dt = :new_year AND flag = 'A' AND org_unit_id = :unit",
                         {{"new_year", new_year}, {"unit", unit_id}});
    Value person_days = start ? start->front() * days_since(new_year) : Value(0);
    for (Row row = 1; row <= RowCount(); ++row) {
        const Value day = GetItem(row, "swap_dt");
        const Value change = GetItem(row, "emp_count");
        if (day.is_null() || change.is_null())
            return {};
        person_days = person_days + change.integer() * days_since(day.date());
    }
    return person_days.is_null() ? Value() : Value(person_days.integer() / days_since(new_year));
}

} // namespace riri
